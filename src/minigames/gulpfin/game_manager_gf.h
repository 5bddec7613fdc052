#pragma once

#include "engine/scene/object.h"

class PlayerControllerGF;
class TimeCounter;

namespace Gulpfin {

inline constexpr char kLevel[] = "GulpfinIO";

enum class ResultType { Win = 0, Lose = 1 };

}  // namespace Gulpfin

/// Starts the clock and makes the result panel.
class GameUI : public Component {
 public:
  Ref<TimeCounter> timeCounter;
  Ref<Object> panelGameEndCanvas;
  Template panelVictory;
  Template panelKilledInAction;

  void StartGame();
  void GillForgeGameOver(Gulpfin::ResultType result);
};

/// One Gulpfin match. Bots and fish go by its flags, so a Reefbite level holds one too, with no field set.
class GameManagerGF : public Component {
 public:
  static inline Ref<GameManagerGF> Instance;

  /// Seconds.
  int gameDuration = 0;
  Ref<TimeCounter> timeCounter;
  Ref<PlayerControllerGF> player;
  Ref<GameUI> PanelGame;
  /// Hidden at the end.
  Ref<Object> IndicatorUI;

  /// At the first touch.
  sigc::signal<void()> gameStart;
  /// Cleared again at the end.
  bool isGameStarted = false;
  bool isGameOver = false;
  Gulpfin::ResultType resultType = Gulpfin::ResultType::Win;
  bool isMatchMaking = false;

  bool IsMatchRunning() const { return isGameStarted && !isGameOver; }
  void StartGame();
  /// The first call decides the match; its panel opens two seconds later.
  void GameOver(Gulpfin::ResultType result);
  static void GoToHome();

  /// The matches won.
  static int GetBreachCompleteCount();
  static void SetBreachCompleteCount(int count);

 private:
  void OnCreate() override;
  void ShowGameOverUI();
};
