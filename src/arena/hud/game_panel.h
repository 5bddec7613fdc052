#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/graphic.h"

/// The HUD of a match and the owner of its clock. It plays the closing scene (end_scenes.cpp) and opens the result.
class GamePanel : public Component {
 public:
  static inline Ref<GamePanel> sharedInstance;
  static Ref<GamePanel> SharedManager() { return sharedInstance; }
  /// True pauses the clock and the player's shark, false resumes them.
  static inline sigc::signal<void(bool)> onGamPlayPaused;

  /// Seconds left; -1 once the time is over.
  int totalTime = 90;
  int botKilledCount = 0;
  /// A GameOverType.
  int gameOverType = 0;
  /// A closing scene has begun.
  bool isTimeOver = false;
  /// The tap meter of the slide ending may run.
  bool turn = false;
  Ref<Object> goGameOver;
  Ref<Object> goLeaderBoard;

  Ref<Object> goTimeCounter;
  Ref<Text> txtTimeCounter;
  Ref<Text> txtLast10Sec;
  Ref<Object> goKilledScore;
  Ref<Text> txtKilledScore;
  Ref<Object> resourceBar;
  Ref<Text> txtResource;
  Ref<Text> txtScoreIndicator;
  Ref<Text> txtLevelUp;
  Ref<Text> txtBonusLevel;
  Ref<Object> tutorial;
  /// Ticks through the last ten seconds.
  Ref<class AudioSource> countdownSource;
  Template panelGameOverPrefabs;
  Template panelExtrasTimePrefab;

  /// "00:" and the seconds, however many.
  static std::string GetClockTimeString(int timeLeftSeconds);
  void AddExtraTime(int value) { totalTime += value; }
  void OnGamePaused(bool action);

  void UpdateKilledScore();
  /// Credits coins.
  void UpdateResourceText(int resAmount);
  void PlayScoreIndicatorTween() { scoreSeq.Restart(); }
  void PlayLevelUpTween();

  Routine KilledInActionCutScene();
  /// The player's shark, blown up by a missile, falls back belly up and smokes while the camera comes down to it.
  Routine BlownUpScene();
  void KilledUnderWater();
  Routine enableRamps();

  /// Clears the HUD at once, and opens the result after `delay` seconds and perhaps an interstitial.
  Routine LoadGameOver(int type, float delay);
  void ShowGameOverLeaderboard();
  /// The way out of every result screen.
  void CrossCallBack();

  void UpdateBrawlSharkKillQuest() const;
  void UpdateBrawlScoreComplete() const;
  void UpdateBrawlLevelCompleteQuest() const;

 private:
  void OnCreate() override { sharedInstance = this; }
  void Start() override;
  Routine CountDown();
  void ShowTime();
  void EndByTime();
  Tween RaiseLabel(Text& label, float riseSeconds, float growSeconds);

  void BeginEndScene();
  void BeachTimeOutScene();
  void SlideScene();
  void UnderWaterWinScene();

  bool isTimeCounterEnable = false;
  bool isCountdownSFXPlaying = false;
  bool isExtraTimePopUpShowed = false;
  TaskId countdown{};
  Tween scoreSeq;
  Tween levelUpSeq;
  Ref<Object> gameEndConfetti;
};
