#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "services/adverts/ad_callback.h"

class VideoPlayer;

namespace Marlo {

class AdsLibrary;
class AdView;
class CPMiniRectView;
struct HouseAd;

/// Plays the maker's own adverts from packaged media: full screen for a reward, and as a tile on the start screen. It
/// stands beside an AdsLibrary, exists from the first entry to level 0, and is kept across levels.
class AdLoader : public Component {
 public:
  static inline Ref<AdLoader> Instance;

  Ref<AdView> selectedAdView;
  Ref<VideoPlayer> videoPlayerAd;
  Ref<VideoPlayer> videoPlayerEndCard;
  Ref<CPMiniRectView> cpMiniRectView;
  Ref<VideoPlayer> videoPlayerCPMiniRect;

  /// Whether the device reports any network.
  static bool CheckInternetAvailability();

  /// Always shows, whatever is missing; `callback` is answered true when the player closes the view.
  void ShowAd(AdCallback callback);
  /// Draws and prepares the next full-screen entry after that many seconds.
  void SelectAd(float waitTime);
  void StopVideo();
  void OnClickStoreURL(const std::string& url);
  void RewardedCrossPromoComplete(bool complete);

  /// Draws and prepares the tile's entry after that many seconds.
  void SelectCrossPromoMiniAd(float waitTime);
  /// Shows the tile from the next frame on, if the device is online.
  void ShowCrossPromoMiniAd();
  /// The same, but only once the player has reached the game count that the remote switch asks for.
  void ShowCrossPromoMiniAdIfUnlocked();
  /// Hides a showing tile and rewinds its video.
  void StopCrossPromoMiniVideo();
  /// Hides the tile and leaves its video be: while that plays, the tile does not show again until the next draw.
  void ForceStopCrossPromoMiniVideo();
  void OnClickStoreURLFromMini(const std::string& url);
  bool IsShowingCrossPromoMiniRect() const { return currentlyShowingCrossPromoMiniRect; }

 private:
  void OnCreate() override;
  void Start() override;

  Routine DrawAd(float waitTime);
  void PrepareLoadingAd(const HouseAd& ad);
  Routine PlayAdVideo();
  void EndReached();
  void OpenStore(const std::string& url);
  void LogCrossPromoEvent(std::string_view step) const;

  Routine DrawCrossPromoMiniAd(float waitTime);
  void PrepareLoadingCrossPromoMiniAd(const HouseAd& ad);
  Routine PlayCrossPromoMiniAdVideo();
  void PlayMiniVideo();
  void sendEvent(bool isStart);

  Ref<AdsLibrary> adsLibrary;
  AdCallback RewardedAdCompleteCallback;
  // Of the full-screen entry, as at its preparation.
  std::string bundleId;
  std::string selectedAdEventString;
  bool isNetworkAvailable = false;

  bool currentlyShowingCrossPromoMiniRect = false;
  TaskId pendingMiniShow{};
};

}  // namespace Marlo
