#pragma once

#include <string>

#include "engine/scene/object.h"
#include "services/adverts/i_ads.h"

namespace Marlo {

/// Turns the events of the advert mediation into one answer for each load and each show. Kept across levels.
class ApplovinController : public Component, public IAds {
 public:
  static inline Ref<ApplovinController> Instance;
  static Ref<ApplovinController> GetInstance() { return Instance; }

  /// A further call while the mediation starts replaces the callback; a call after that is answered at once.
  void Init(AdCallback initCallback) override;

  void InitRewardedAd() override;
  void LoadRewardedAd(const std::string& adUnitId, AdCallback adLoadCallback) override;
  bool IsRewardedAdAvailable() const override;
  /// The reward is earned when its event comes between this call and the hide.
  void ShowRewardedAd(AdCallback closeCallback) override;

  void InitInterstitialAd() override;
  void LoadInterstitialAd(const std::string& adUnitId, AdCallback adLoadCallback) override;
  bool IsInterstitialAdAvailable() const override;
  void ShowIterstitialAd(AdCallback closeCallback) override;

  /// At the bottom centre. Until then the other two do nothing.
  void LoadBanner(const std::string& adUnit);
  void ShowBanner();
  void HideBanner();

 private:
  void OnCreate() override;
  void OnInitialized();

  void OnRewardedAdLoadedEvent() { Answer(onRWAdLoadCallback, true); }
  void OnRewardedAdLoadFailedEvent() { Answer(onRWAdLoadCallback, false); }
  void OnRewardedAdHiddenEvent() { Answer(onRWCloseCallback, rewardPending); }
  void OnRewardedAdFailedToDisplayEvent() { Answer(onRWCloseCallback, false); }
  void OnRewardedAdReceivedRewardEvent() { rewardPending = true; }
  void OnInterstitialLoadedEvent() { Answer(onINTAdLoadCallback, true); }
  void OnInterstitialLoadFailedEvent() { Answer(onINTAdLoadCallback, false); }
  void OnInterstitialHiddenEvent() { Answer(onINTCloseCallback, true); }
  void OnInterstitialAdFailedToDisplayEvent() { Answer(onINTCloseCallback, false); }

  bool isStarting = false;
  bool isReady = false;
  AdCallback onInitCallback;

  AdCallback onRWAdLoadCallback;
  AdCallback onRWCloseCallback;
  std::string rewardedAdUnitId;
  bool rewardPending = false;

  AdCallback onINTAdLoadCallback;
  AdCallback onINTCloseCallback;
  std::string interstitialAdUnitId;

  bool isBannerInitialised = false;
  std::string bannerAdUnitId = "YOUR_BANNER_AD_UNIT_ID";
};

}  // namespace Marlo
