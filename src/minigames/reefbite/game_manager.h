#pragma once

#include <functional>

#include "arena/match/match_types.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"

namespace Reefbite2 {

class PlayerController;
class RB_BotSpawner;

inline constexpr char kLevel[] = "Reefbite2";

/// Turns a light or the sky to its festive look on the trigger "victory".
class LightAnimator : public Component {
 public:
  /// Is given 0 for the plain look, rising to 1.
  std::function<void(float)> show;

  void SetTrigger(std::string_view trigger);
};

/// One Reefbite match: it lasts until the shark starves or the hunter catches it.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> Instance;

  Ref<PlayerController> player;
  Ref<RB_BotSpawner> spawner;
  Ref<Object> smallFish;
  Ref<Object> panelGame;
  /// Back to the start screen at once, paying and counting nothing; gone once the match is over.
  Ref<Button> btnHome;
  bool isGameStarted = false;
  bool isGameOver = false;
  sigc::signal<void()> gameStart;
  /// Not when the hunter ends the match.
  sigc::signal<void(ResultType)> gameEnd;

  // For the victory cut-scenes.
  Ref<Camera> mainCam;
  Template confettiFX;
  Template waterSplashFX;
  /// Its first child is an effect for the landing.
  Template crownObject;
  Ref<LightAnimator> dirLight;
  Ref<LightAnimator> sky;
  Ref<Object> bubbleFXMax;

  /// Lets the shark and the sea loose. The match starts with the next touch.
  void TapToPlay();
  void StartGame();
  void EndGame(ResultType result);
  /// The hunter has won: the level starts afresh in three seconds, and nothing is counted.
  void GameOver();
  static void ReloadScene();
  /// Loads level 0.
  static void GoTOHome();

  static int getBreachTotalGameCount();
  static void UpdateTotalBreachGameCount();

  void VictoryCutscene();
  void VictoryCutsceneV2();

 private:
  void OnCreate() override;
  void Start() override;
  Object& TakeOverShark();
  void Celebrate(float timeScale);
  Routine LeapInSlowMotion();
  Routine LeapForTheCrown();
  void DropCrown();
};

/// Keeps the level's Gulpfin match manager, by which the bots swim and eat, in step with the Reefbite match, and opens
/// the result once the end has played out.
class MatchDirector : public Component {
 public:
  Template panelVictory;
  Template panelLevelFailed;
  Ref<Object> panelCanvas;

 private:
  void Start() override;
  void Update() override;
};

}  // namespace Reefbite2
