#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "services/adverts/ad_callback.h"
#include "services/telemetry/networking.h"

namespace Marlo {

class IAds;

enum class VideoAdsType {
  VA_None = 0,
  VA_AdMob = 1,
  VA_FaceBookAds = 3,
  VA_FaceBookAds_Interstitial = 4,
  VA_Admob_Interstitial = 5,
  VA_IrnSrc = 6,
  VA_IrnSrc_Interstitial = 7,
  VA_Applovin_Rewarded = 8,
  VA_Applovin_Interstitial = 9,
};

/// Keeps one rewarded network video loaded, retries failed loads for ever, and counts the videos watched. The game's
/// screens reach it through AdViewer.
class VideoAdsManager : public Component {
 public:
  enum class AdProvider { Admob, FAN, IrnSrc, Applovin };

  /// Both count closed network videos: the first for telemetry, the second for the forced house adverts.
  static constexpr std::string_view AdCounterKey = "AdCounter";
  static constexpr std::string_view RWAdsImpressionKey = "videoAdsImpression";

  static inline Ref<VideoAdsManager> Instance;
  static Ref<VideoAdsManager> GetInstance() { return Instance; }

  /// The kind of advert that is loaded and shown. Init and every load put it back to the mediated rewarded video.
  VideoAdsType runningAdType = VideoAdsType::VA_None;
  // Which providers have reported ready.
  bool admobInitFlag = false;
  bool fanInitFlag = false;
  bool irnSrcInitFlag = false;
  bool applovinInitFlag = false;

  /// Starts the mediation, unless it is ready already.
  void Init();
  bool IsVideoAdsAvailable() const;
  /// Without an available video nothing happens, and `callback` is never answered.
  void ShowVideoAds(AdCallback callback);
  void LoadAds();

  void SetRunningAdType() { runningAdType = VideoAdsType::VA_Applovin_Rewarded; }
  static std::string GetAdsUnitId();

  void ApplovinInitialized(bool) { AdProviderInitialized(AdProvider::Applovin); }
  void AdmobInitialized(bool) { AdProviderInitialized(AdProvider::Admob); }
  void FANInitialized(bool) { AdProviderInitialized(AdProvider::FAN); }
  void IrnSrcInitialized(bool) { AdProviderInitialized(AdProvider::IrnSrc); }

 private:
  void OnCreate() override;

  IAds* RunningProvider() const;
  bool IsRunningInterstitials() const;
  void AdProviderInitialized(AdProvider provider);
  void OnRWAdLoadComplete(bool success);
  void AdLoadCompleted();
  void AdLoadFailed();
  Routine RestartAdLoad();
  void OnRWAdClose(bool success);
  void OnINTAdClose() { FinishShow(true); }
  void FinishShow(bool success);
  void UpdateAdShowCounter();

  /// Rises with each failed load and falls by two with each success.
  int adSearchIndex = 0;
  AdCallback rewardCallback;
};

}  // namespace Marlo
