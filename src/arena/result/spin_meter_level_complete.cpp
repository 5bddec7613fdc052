/*
 * Reads a swinging needle as a coin multiplier and hands the result to the PanelGameOver above it.
 * Update previews the sum for the current angle, while WatchAdCallBack keeps one reading for
 * AdViewCallBack to pay. A failed advert and btnNext both end in NoThanksBtnCallback.
 */
#include "arena/result/spin_meter_level_complete.h"

#include "arena/result/panel_game_over.h"
#include "engine/motion/tween.h"
#include "services/adverts/ad_viewer.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"

void SpinMeterLevelComplete::Start() {
  _panelGameOver = object.GetInParent<PanelGameOver>();
  tween::RotateBy(indicator, {0, 0, -180}, 1).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  btnWatchAd->OnClick(*this, &SpinMeterLevelComplete::WatchAdCallBack);
  btnNext->OnClick(*this, [this] {
    _panelGameOver->NoThanksBtnCallback();
    kit::PopOut(object);
  });
  Update();
}

void SpinMeterLevelComplete::Update() { txtRewardValue->text = std::to_string(kBaseCoins * GetCurrentMultiplier()); }

int SpinMeterLevelComplete::GetCurrentMultiplier() {
  // DeltaAngle turns an angle of 270 into -90, so the reading fits the bands, and rounding lets
  // 90.001 still count as 90.
  const float angle = std::round(DeltaAngle(0, EulerAngles(indicator->LocalRotation()).z) * 100) / 100;
  const auto* band = std::ranges::find_if(kSpinMeterBands,
                                          [angle](const auto& each) { return angle >= each.from && angle <= each.to; });
  // A shared edge goes to the band listed first, so 60 gives 2 and 25 gives 3; outside all bands
  // the last multiplier stays.
  if (band != std::end(kSpinMeterBands)) _currentRewardMultiplier = band->multiplier;
  return _currentRewardMultiplier;
}

void SpinMeterLevelComplete::WatchAdCallBack() {
  PlayTapSound();
  rewardValue = kBaseCoins * GetCurrentMultiplier();
  kit::PopOut(object.Child(0));
  Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(Guarded([this](bool success) { AdViewCallBack(success); }),
                                                      "DoubleRew");
}

void SpinMeterLevelComplete::AdViewCallBack(bool success) {
  if (success) {
    _panelGameOver->StartRoutine(_panelGameOver->GiveRewardDoubleAndClosePanelSequence(rewardValue));
  } else {
    _panelGameOver->NoThanksBtnCallback();
  }
}
