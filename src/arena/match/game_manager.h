#pragma once

#include <vector>

#include "arena/match/match_types.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/ui/graphic.h"

class CameraController;
class MeshRenderer;
class PlayerController;

/// The match of level 0, and the level's objects. A level plays one match at most: every way out reloads it.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> Instance;

  /// Set before MapManager::LoadMap.
  GameMode gameMode = GameMode::UnderWater;
  GameType gameType = GameType::Regular;
  bool isGameStarted = false;
  bool isGameOver = false;
  /// The slide ending is running.
  bool canJump = false;
  /// The number of the current match, counting from 1.
  int TotalGameCount = 1;
  Ref<Object> playerClone;
  /// Of `playerClone`, for the closing scenes' copies of it.
  int playerAgeLevel = 1;

  Ref<CameraController> cameraController;
  Ref<Camera> gameCamera;
  Ref<Object> botManager;
  Ref<Object> NPCGenerator;
  Ref<Object> NPCContainer;
  Ref<Object> starveText;
  Ref<Light> directionalLight;

  // The worlds. The one above the water also holds the start screen's cove.
  Ref<Object> upperWaterMap;
  Ref<Object> underWaterMap;
  std::vector<Ref<Object>> underWaterEnvironmentList;
  Ref<Object> LightRays;
  Ref<Object> projectorBubbles;

  // The showcase behind the start screen.
  Ref<Camera> uiCamera;
  Ref<Object> underWaterSandMap;
  Ref<Object> productHolder;
  std::vector<Ref<MeshRenderer>> waterTileCollection;
  Material lowLightMat;
  Material defaultMat;

  // The beach party, after a win above the water.
  Ref<Object> endBeachSequence;
  Ref<Object> endBeachSequenceCamPosition;
  std::vector<Template> endBeachSharks;
  /// The people who share each of the two dresses.
  std::vector<Ref<MeshRenderer>> walkingHumanMaterial;
  std::vector<Ref<MeshRenderer>> standingHumanMaterial;
  std::vector<TextureRef> walkingHumanDress;
  Ref<Text> txtEndSceneDialog;
  std::vector<std::string> txtEndSceneDialogs;

  // The barbecue, after a loss there.
  Ref<Object> endBBQSequence;
  Ref<Object> endBBQSequenceCamPosition;
  Ref<Object> transformBBQFish;
  Ref<Object> bbqStick;

  // The podium and the hook, under the water.
  Ref<Object> endPodium;
  Ref<Object> endUnderWaterCameraPosition;
  std::vector<Ref<Object>> endSharksPositions;
  /// A bonus winner's own stand, and the camera's view of it.
  Ref<Object> endSoloPosition;
  Ref<Object> endSoloCameraPosition;
  Template gameEndConfetti;
  std::vector<Ref<Object>> spotLights;
  Template fishingHookPrefab;

  // The slide ending. Showing its stage builds the props.
  Ref<Object> slideStage;
  Ref<Object> border1;
  Ref<Object> border2;
  Ref<Object> endSceneDestination1;
  Ref<Object> endSceneDestination;
  Ref<Object> landingZone;
  std::vector<Ref<Object>> changeCamPos;
  Ref<Object> fatlady;
  Ref<Object> poolFloat;
  Ref<Object> jumpPoint;
  Ref<Object> jumpPoint1;
  Ref<Object> finishBoxes;

  bool IsMatchRunning() const { return isGameStarted && !isGameOver; }
  bool IsAboveWater() const { return gameMode == GameMode::UpperWater; }
  /// Once the match has started.
  PlayerController& PlayerShark() const;

  void StartGame();
  /// Shows the world of the chosen mode.
  void ActivateEnvironment();
  void GameOver(ResultType resultType);
  /// The camera's move for the leap of the slide ending.
  void ChangeCamPosition();

  /// Shows or hides the start screen's backdrop: the garden after an odd number of wins, else the cove.
  void ShowBackdrop(bool shown);
  /// Restarts the turntable, or stops it at a fixed angle.
  void ProductViewAnim(bool action);
  void WaterLight(bool _default);

 private:
  void OnCreate() override;
  void Start() override;
  Object& BuildPlayerModel();
  int LevelNumber() const;
  void ReportEnd(bool isWin) const;
  Routine MoveCameraForJump();

  Tween turntable;
};
