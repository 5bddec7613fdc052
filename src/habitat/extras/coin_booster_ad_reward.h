#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace _Emberwood::Scripts {

/// A button that plays a rewarded advert.
class AdReward : public Component {
 public:
  Ref<Button> btnAdReward;

  void AdRewardCallBack();

 protected:
  void Start() override;
  virtual void OnCompleteCallBack(bool /*success*/) {}
};

/// Doubles the coins of every feeding for some minutes, for an advert.
class CoinBoosterAdReward : public AdReward {
 public:
  Ref<Object> _timer;
  Ref<Text> _txtTimer;
  /// Flies into the countdown when a boost begins.
  Ref<Text> _txtTimerHint;

  /// It outlives the level; the next visit's booster resets it, unless the boost that was paid for still runs.
  static int& CoinBoosterMultiplier();

 private:
  void Start() override;
  void OnCompleteCallBack(bool success) override;
  void Init();
  /// The whole seconds that are left of a boost paid for earlier; 0 when none runs.
  int BoostLeft() const;
  /// Doubles feedings and counts down from `seconds`.
  void Boost(int seconds);
  Routine WaitForNextReward(int delay);
  void ShowTime(int seconds);
  void FlyHint();

  /// The length of a boost, in seconds.
  int _delayTime = 300;
};

}  // namespace _Emberwood::Scripts
