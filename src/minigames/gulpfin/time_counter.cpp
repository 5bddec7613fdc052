/*
 * Counts the match down in a single routine that updates the clock, switches the warning on and
 * off and reports the end. Tick owns the pace, while IncreaseTime merely changes totalTime, which
 * the next pass picks up. Only a clock that runs out emits onTimerEnd; DisableTimer ends the count
 * silently.
 */
#include "minigames/gulpfin/time_counter.h"

#include "arena/hud/game_panel.h"
#include "engine/motion/tween.h"
#include "minigames/gulpfin/sound_manager_gf.h"
#include "shell/kit/theme.h"

namespace {

constexpr int kWarningSeconds = 10;

}  // namespace

void TimeCounter::OnCreate() {
  txtWarningTimeCounter->object.SetActive(false);
  timerObj->SetActive(false);
}

void TimeCounter::OnGameStart() {
  timerObj->SetActive(true);
  txtTimeCounter->text = GamePanel::GetClockTimeString(totalTime);
  ticking = StartRoutine(Tick());
}

Routine TimeCounter::Tick() {
  while (isTimeCounterEnable) {
    // Catches a clock that was already at zero when the count began.
    if (--totalTime < 0) {
      StopWarning();
      break;
    }

    txtTimeCounter->text = GamePanel::GetClockTimeString(totalTime);
    if (totalTime <= kWarningSeconds) {
      Warn();
    } else if (isWarningTimeStarted) {
      // Added time can lift the clock out of the warning: 8 seconds plus 5 is 13, and the next
      // pass shows 12.
      StopWarning();
    }
    if (totalTime == 0) break;
    co_await Seconds(1);
  }
  if (!isTimeCounterEnable) co_return;

  isTimeCounterEnable = false;
  ShowTimeOver();
  onTimerEnd.emit();
}

void TimeCounter::Warn() {
  // The exchange returns the old value, so the signal and the digits are set off once per warning,
  // while the lines below run every second.
  if (!std::exchange(isWarningTimeStarted, true)) {
    onWarningTimeStart.emit();
    txtWarningTimeCounter->object.SetActive(true);
  }
  txtWarningTimeCounter->text = std::to_string(totalTime);
  tween::PunchScale(txtWarningTimeCounter->object, 0.3f, 0.3f, 3, 0);
  SoundManagerGF::Instance->PlayWarningSFX();
  txtTimeCounter->color = totalTime % 2 == 1 ? kWhite : theme::kDanger;
}

void TimeCounter::StopWarning() {
  isWarningTimeStarted = false;
  txtTimeCounter->color = kWhite;
  onWarningTimeStop.emit();
  txtWarningTimeCounter->object.SetActive(false);
}

void TimeCounter::ShowTimeOver() {
  SoundManagerGF::Instance->PlayFinishedSFX();
  Object& banner = txtTimeOver->object;
  banner.SetActive(true);
  tween::Sequence(*this)
      .Append(tween::Scale(banner, 1, 0.2f).SetEase(Ease::InOutBack))
      .AppendInterval(1.5f)
      .Append(tween::Fade(Ref<Graphic>(txtTimeOver), 0, 0.15f).SetEase(Ease::OutBack))
      .OnComplete(*this, [&banner] { banner.SetActive(false); });
}

void TimeCounter::IncreaseTime(int seconds) {
  totalTime += seconds;
  tween::Scale(timerObj, 1.2f, 0.25f).SetLoops(2).OnComplete(*this, [this] { tween::Scale(timerObj, 1, 0.25f); });
}

void TimeCounter::DisableTimer() {
  // Stopping the routine leaves the match to the caller, FinalSequence, which declares the win
  // itself.
  Stop(ticking);
  isTimeCounterEnable = false;
  timerObj->SetActive(false);
  txtWarningTimeCounter->object.SetActive(false);
}
