#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

class PanelGameOver;

/// A swinging needle that multiplies the advert's reward. Everything of it that shows is in its first child.
class SpinMeterLevelComplete : public Component {
 public:
  static constexpr int kBaseCoins = 6;

  /// Starts at 90 degrees, pointing left.
  Ref<Object> indicator;
  Ref<Button> btnWatchAd;
  Ref<Button> btnNext;
  Ref<Text> txtRewardValue;

  /// 2, 3 or 5.
  int GetCurrentMultiplier();
  void WatchAdCallBack();
  void AdViewCallBack(bool success);

 private:
  void Start() override;
  void Update() override;

  Ref<PanelGameOver> _panelGameOver;
  int _currentRewardMultiplier = 0;
  /// As read when the advert was asked for.
  int rewardValue = 0;
};

struct SpinMeterBand {
  /// The needle's angle: `from` is included, `to` only at the dial's end.
  float from;
  float to;
  int multiplier;
};
inline constexpr SpinMeterBand kSpinMeterBands[]{{60, 90, 2}, {25, 60, 3}, {-25, 25, 5}, {-60, -25, 3}, {-90, -60, 2}};
