/*
 * Gives three providers one shared IAds implementation that answers each request during the call
 * itself and reports no adverts. The template parameter gives each provider class its own
 * Instance.
 */
#pragma once

#include "engine/scene/first_instance.h"
#include "services/adverts/i_ads.h"

namespace Marlo {

/// A provider that the game has no contract with: it is ready at once and never has an advert.
template <class Self>
class IdleProvider : public Component, public IAds {
 public:
  static inline Ref<Self> Instance;
  static Ref<Self> GetInstance() { return Instance; }

  void Init(AdCallback initCallback) override { Answer(initCallback, true); }
  void InitRewardedAd() override {}
  // Answering false at once keeps the caller from waiting for a load event that would never come.
  void LoadRewardedAd(const std::string&, AdCallback adLoadCallback) override { Answer(adLoadCallback, false); }
  bool IsRewardedAdAvailable() const override { return false; }
  void ShowRewardedAd(AdCallback closeCallback) override { Answer(closeCallback, false); }
  void InitInterstitialAd() override {}
  void LoadInterstitialAd(const std::string&, AdCallback adLoadCallback) override { Answer(adLoadCallback, false); }
  bool IsInterstitialAdAvailable() const override { return false; }
  void ShowIterstitialAd(AdCallback closeCallback) override { Answer(closeCallback, false); }

 private:
  void OnCreate() override {
    // The cast is valid because each class below passes itself as Self; a class that passed
    // another's name would make it undefined behaviour.
    if (RegisterFirst(Instance, static_cast<Self&>(*this))) object.KeepAcrossLevels();
  }
};

class AdmobController : public IdleProvider<AdmobController> {};
class FANController : public IdleProvider<FANController> {};
class IrnSrcController : public IdleProvider<IrnSrcController> {};

}  // namespace Marlo
