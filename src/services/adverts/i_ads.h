#pragma once

#include <string>

#include "services/adverts/ad_callback.h"

namespace Marlo {

/// One provider of adverts.
class IAds {
 public:
  /// Answers true when the provider is ready.
  virtual void Init(AdCallback initCallback) = 0;

  virtual void InitRewardedAd() = 0;
  /// Answers whether the load succeeded.
  virtual void LoadRewardedAd(const std::string& adUnitId, AdCallback adLoadCallback) = 0;
  virtual bool IsRewardedAdAvailable() const = 0;
  /// Answers on the close whether the reward was earned. Test the availability first.
  virtual void ShowRewardedAd(AdCallback closeCallback) = 0;

  virtual void InitInterstitialAd() = 0;
  virtual void LoadInterstitialAd(const std::string& adUnitId, AdCallback adLoadCallback) = 0;
  virtual bool IsInterstitialAdAvailable() const = 0;
  /// Answers on the close whether the advert was displayed.
  virtual void ShowIterstitialAd(AdCallback closeCallback) = 0;

 protected:
  ~IAds() = default;
};

}  // namespace Marlo
