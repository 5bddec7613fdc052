#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace _Emberwood::Scripts {

/// Lays the reward egg at one of its spots every few minutes.
class EggRewardAdManager : public Component {
 public:
  static constexpr float kSecondsBetweenEggs = 150;

  Ref<Object> _eggAdReward;
  std::vector<Ref<Object>> trList;

  /// Hides the egg for that long.
  void PrepareNextReward(float delayTime);

 private:
  void Start() override { PrepareNextReward(kSecondsBetweenEggs); }
  Routine ShowEgg(float delayTime);
};

/// The egg: it makes its offer to a keeper who stops by it.
class EggReward : public Component {
 public:
  static constexpr int kCoins = 100;

  Ref<EggRewardAdManager> eggRewardAdManager;
  Template _coinEffectPrefab;
  Template _rewardPopUpPrefab;
  Ref<Object> _canvas;

  /// Bursts the coins around the egg's spot.
  void RewAdCompleteCallBack();

 private:
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& /*other*/) override { _isOpenCalled = false; }
  void OnDisable() override { _isOpenCalled = false; }
  Routine Offer();

  bool _isOpenCalled = false;
  TaskId offer{};
  Ref<Object> popUp;
};

/// The egg's offer. The keeper stands still while it is open.
class EggRewardPopUp : public Component {
 public:
  Ref<Button> _btnClaim;
  Ref<Button> _btnNoThanks;
  Ref<Button> _btnCross;

  void Init(EggReward& eggReward) { _eggReward = eggReward; }
  void ClaimCallBack();
  void NoThanksCallBack();
  void RewAdCompleteCallBack(bool success);

 private:
  void Start() override;

  Ref<EggReward> _eggReward;
};

}  // namespace _Emberwood::Scripts
