#pragma once

#include <string_view>

#include "services/adverts/ad_callback.h"

namespace Marlo {

/// The interstitials between screens, and the banner.
class MobileAdsManager {
 public:
  static constexpr std::string_view IntAdCounterKey = "IntAdCounter";

  static MobileAdsManager& GetInstance();

  /// For when the mediation is ready: loads the first interstitial and puts up the banner.
  void Init();

  bool IsInterstitialAdAvialable() const;
  /// The callback is answered once: true after a normal close, false when the display failed, and false before this
  /// returns when no interstitial is ready.
  void ShowInterstitial(AdCallback interstitialAdClosedCallback = nullptr);
  /// What a screen does before ShowInterstitial: makes `placement` the telemetry source and reports a complete show.
  static void ReportInterstitial(std::string_view placement);

  // These do nothing unless the banner's remote switch is on.
  void LoadBanner();
  void ShowBanner();
  void HideBanner();

 private:
  void LoadInterstitialAd();
  void InterstitialAdClosed(bool result);
  void UpdateIntAdShowCounter();

  AdCallback onInterstitialAdClosed;
};

}  // namespace Marlo
