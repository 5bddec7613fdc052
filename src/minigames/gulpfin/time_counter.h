#pragma once

#include "engine/ui/graphic.h"

/// Gulpfin's countdown. Its first second goes at once, so a clock set to N ends N - 1 seconds after the start.
class TimeCounter : public Component {
 public:
  /// Seconds left.
  int totalTime = 30;
  /// The frame around `txtTimeCounter`.
  Ref<Object> timerObj;
  Ref<Text> txtTimeCounter;
  /// The large digits of the last ten seconds.
  Ref<Text> txtWarningTimeCounter;
  Ref<Text> txtTimeOver;
  bool isTimeCounterEnable = true;
  bool isWarningTimeStarted = false;

  sigc::signal<void()> onTimerEnd;
  sigc::signal<void()> onWarningTimeStart;
  sigc::signal<void()> onWarningTimeStop;

  void OnGameStart();
  void IncreaseTime(int seconds);
  void DisableTimer();

 private:
  void OnCreate() override;
  Routine Tick();
  void Warn();
  void StopWarning();
  void ShowTimeOver();

  TaskId ticking{};
};
