#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

class VideoPlayer;

namespace Marlo {

/// What the small advert panel shows.
class AdViewMini : public Component {
 public:
  Ref<Image> videoRawImage;
  Ref<Text> lblGameName;
  Ref<Button> onClickAdButton;

  std::string adType;

  void SetComponentsON(std::string newAdType) { adType = std::move(newAdType); }
  /// Stops the video.
  void TryCloseAd();
  static std::string getBundleId(std::string_view storeURL);
  static void sendEvent(bool isStart);
};

/// The small advert panel, which the hub opens as panel 12: it plays one entry of the AdsLibraryMini beside it, online
/// or not, and reports nothing.
class AdsLoaderMini : public Component {
 public:
  /// None while the panel is not open: test it before use.
  static inline Ref<AdsLoaderMini> Instance;

  /// Carries the AdViewMini, and starts hidden.
  Ref<Object> portraitContainer;
  Ref<VideoPlayer> videoPlayerAd;

  void MakeActive(bool isShowed) { portraitContainer->SetActive(isShowed); }
  void RemoveSmallAdPanel();
  /// Shows the panel as soon as its video is prepared.
  void ShowAd();
  void StopVideo();

 private:
  void OnCreate() override;
  void Start() override;

  Routine SelectAd(float waitTime);
  Routine StartShowAd(float time);
  Routine PlayAdVideo();

  Ref<AdViewMini> selectedAdView;
};

}  // namespace Marlo
