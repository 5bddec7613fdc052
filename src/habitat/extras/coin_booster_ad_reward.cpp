/*
 * Connects the advert buttons and runs the coin booster. A successful advert stores when the boost
 * ends, sets the shared multiplier to 2 and starts the countdown. At zero the stored time is
 * deleted, the multiplier returns to 1 and the button comes back. On a new visit, Start resumes a
 * boost whose end is still ahead, or else offers the button after five seconds.
 */
#include "habitat/extras/coin_booster_ad_reward.h"

#include "core/delimited_text.h"
#include "core/tag_manager.h"
#include "data/app_delegate.h"
#include "data/player/resource_list.h"
#include "engine/motion/tween.h"
#include "engine/scene/engine.h"
#include "services/adverts/ad_viewer.h"
#include "shell/sound/sound_manager.h"

namespace _Emberwood::Scripts {

namespace {

/// The Unix second at which a paid boost ends; it stays paid for across visits and launches.
constexpr std::string_view kBoostEndKey = "CoinBoosterEndTime";

struct BoosterSetting {
  bool isEnabled = true;
  int minutes = 5;
};

BoosterSetting RemoteSetting() {
  // The largest number of minutes that still fits an int once it is turned into seconds.
  constexpr int kMostMinutes = std::numeric_limits<int>::max() / 60;
  const auto numbers = TryParseInts(TagManager::GetCoinBoosterModifier(), ",");
  // "1,5" means enabled for 5 minutes and "0,5" means disabled. Text that does not give exactly
  // two numbers falls back to the defaults, enabled for 5 minutes.
  if (!numbers || numbers->size() != 2) return {};
  return {numbers->front() != 0, std::clamp(numbers->back(), 0, kMostMinutes)};
}

}  // namespace

void AdReward::Start() { btnAdReward->OnClick(*this, &AdReward::AdRewardCallBack); }

void AdReward::AdRewardCallBack() {
  PlayTapSound();
  Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(Guarded([this](bool success) { OnCompleteCallBack(success); }),
                                                      "ArcadeDoubleReward");
}

int& CoinBoosterAdReward::CoinBoosterMultiplier() {
  struct Boost {
    int factor = 1;
  };
  return ProcessState<Boost>().factor;
}

void CoinBoosterAdReward::Start() {
  AdReward::Start();
  btnAdReward->object.SetActive(false);

  const BoosterSetting setting = RemoteSetting();
  if (!setting.isEnabled) {
    object.SetActive(false);
    return;
  }
  // Must be set before BoostLeft, which uses it as its upper limit.
  _delayTime = setting.minutes * 60;
  Init();
  if (const int left = BoostLeft(); left > 0) return Boost(left);
  StartRoutine(WaitForNextReward(5));
}

int CoinBoosterAdReward::BoostLeft() const {
  if (!Prefs().HasKey(kBoostEndKey)) return 0;
  // A clock turned back makes no boost longer than one.
  const int64_t left = int64_t{Prefs().GetInt(kBoostEndKey)} - AppDelegate::GetTime();
  // An end 120 seconds ahead gives 120, and one already past gives 0. The subtraction is done in
  // 64 bits, so it cannot overflow before the clamp.
  return static_cast<int>(std::clamp<int64_t>(left, 0, _delayTime));
}

void CoinBoosterAdReward::Boost(int seconds) {
  CoinBoosterMultiplier() = 2;
  btnAdReward->object.SetActive(false);
  _timer->SetActive(true);
  StartRoutine(WaitForNextReward(seconds));
}

void CoinBoosterAdReward::Init() {
  _txtTimerHint->object.SetActive(false);
  CoinBoosterMultiplier() = 1;
  _timer->SetActive(false);
}

// Serves both the short wait before the first offer and the boost itself. Only Boost shows the
// timer, so the short wait counts down unseen. A delay of 0 goes straight to the offer.
Routine CoinBoosterAdReward::WaitForNextReward(int delay) {
  // The whole seconds left once the running one is over: 04:59 from the start, and 00:00 in the last second.
  while (delay > 0) {
    ShowTime(--delay);
    co_await Seconds(1);
  }
  Prefs().DeleteKey(kBoostEndKey);
  Init();
  btnAdReward->object.SetActive(true);
}

void CoinBoosterAdReward::ShowTime(int seconds) {
  _txtTimer->text = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void CoinBoosterAdReward::OnCompleteCallBack(bool success) {
  if (!success) return;

  // Stored before the countdown starts, so that a later visit can pick up the rest. The sum stops
  // at the largest value and does not wrap into the past.
  Prefs().SetInt(kBoostEndKey, SaturatingAdd(AppDelegate::GetTime(), _delayTime));
  FlyHint();
  Boost(_delayTime);
}

void CoinBoosterAdReward::FlyHint() {
  Object& hint = _txtTimerHint->object;
  hint.SetActive(true);
  tween::Move(hint, _txtTimer->object.Position(), 2);
  // The starting place is captured as the flight is set up; the hint returns there hidden and at
  // full size, ready for the next boost.
  tween::Scale(hint, 0.25f, 2).OnComplete(*this, [&hint, home = hint.LocalPosition()] {
    hint.SetLocalPosition(home).SetLocalScale(1).SetActive(false);
  });
}

}  // namespace _Emberwood::Scripts
