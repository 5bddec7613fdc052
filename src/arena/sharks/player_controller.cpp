/*
 * Sets up a shark and runs its frame. AssignValues must run before Start, since Start saves the
 * tuned speed as the one that a dash returns to. Start then ties the player to the camera and its
 * plate, or sets a bot wandering. Update is a chain of early returns: pause, match over and death
 * each end the frame before steering and the bite timer are reached.
 */
#include "arena/sharks/player_controller.h"

#include "arena/hud/game_panel.h"
#include "arena/match/game_manager.h"
#include "arena/sharks/camera_controller.h"
#include "arena/sharks/player_canvas.h"
#include "arena/sharks/shark_templates.h"
#include "arena/sharks/visual_rotator.h"
#include "core/tag_manager.h"
#include "engine/scene/time.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/creatures/skinned_mesh_flare_deformer.h"
#include "shell/creatures/texture_transition.h"

namespace {

struct Tuning {
  float maxDragDistance, speed, sensitivity, turnTresHold, movementSmoothing, rotationSmoothing, dashSpeedMultiplier;
};
constexpr Tuning kHumanTuning{150, 0.7f, 1000, 20, 0.2f, 0.3f, 3};
constexpr Tuning kBotTuning{75, 0.34f, 300, 15, 0.5f, 0.25f, 0};

/// Sharks are shown larger than life, to stand out among their prey.
constexpr float kArenaScale = 1.3f;
constexpr float kBiteSeconds = 0.5f;
constexpr float kThinnest = 0.6f;
constexpr float kFattest = 2;

}  // namespace

void PlayerController::AssignValues() {
  const Tuning& tuning = IsHuman() ? kHumanTuning : kBotTuning;
  maxDragDistance = tuning.maxDragDistance;
  speed = tuning.speed;
  sensitivity = tuning.sensitivity;
  turnTresHold = tuning.turnTresHold;
  movementSmoothing = tuning.movementSmoothing;
  rotationSmoothing = tuning.rotationSmoothing;
  dashSpeedMultiplier = tuning.dashSpeedMultiplier;

  object.SetLocalScale(kArenaScale);
  visuals = object.Child(0).SetLocalPosition({0, 0.5f, 0});
  scale = visuals->LocalScale().x;
  animator = object.GetInChildren<Animator>();
  const AnimPreFabsList& factory = *AnimPreFabsList::Instance;
  // A bot passes here twice, from OnCreate and from FitBot, so the null checks keep a second call
  // from adding the effects again.
  if (!NPCKillFx) NPCKillFx = AddEffect(factory.NPCKillFxPrefab, {0, 0.8f, 3.6f});
  if (!IsHuman() || DashParticleFx) return;

  DashParticleFx = AddEffect(factory.DashParticleFxPrefab, {0, 0.4f, -1});
  LevelUpFx = AddEffect(factory.LevelUpFxPrefab, {});
  _visualRotator = visuals->Get<VisualRotator>();
  if (!_visualRotator) _visualRotator = visuals->Add<VisualRotator>();
  skd = visuals->Child(0).Get<SkinnedMeshFlareDeformer>();
  ts = visuals->Child(0).Get<textureTransition>();
}

Object& PlayerController::AddEffect(const Template& effect, Vec3 localPosition) {
  const BuildScope scope;
  Object& made = Instantiate(effect, visuals.Get()).SetLocalPosition(localPosition);
  made.SetActive(false);
  return made;
}

void PlayerController::Flash(Object& effect) {
  // Switching off first makes an effect that is still showing start over. The delayed call holds a
  // reference, so the effect must outlive that second.
  effect.SetActive(false);
  effect.SetActive(true);
  CallAfter(1, [&effect] { effect.SetActive(false); });
}

void PlayerController::Start() {
  Listen(GamePanel::onGamPlayPaused, &PlayerController::OnGamePlayPaused);
  originalSpeed = speed;
  const GameManager& game = *GameManager::Instance;
  AddSharkWake(*visuals, game.gameMode);

  if (IsHuman()) {
    game.cameraController->target = object;
    playerCanvas = game.cameraController->playerCanvas;
    playerCanvas->object.SetParent(visuals.Get(), false);
    playerName = playerCanvas->nameText;
    SetLevel(1);
  } else {
    playerCanvas->isBotCanvas = true;
    StartRoutine(Wander());
  }
}

void PlayerController::SetLevel(int newLevel) {
  level = newLevel;
  playerCanvas->levelCouterText->text = "Lvl. " + std::to_string(level);
}

void PlayerController::Update() {
  // Comes before the pause check so that pausing also hides the warning.
  UpdateStarveText();
  if (isGamePlayPaused) return;

  const GameManager& game = *GameManager::Instance;
  if (game.isGameOver) {
    if (game.canJump && IsHuman()) Slide();
    return;
  }

  if (_isCollidingWall) TurnAtWall();
  // A killed shark only rolls over from here on: it no longer steers, and its bite timer stands
  // still.
  if (_isKilled) {
    RollBellyUp(object);
    return;
  }

  const Vec3 position = object.Position();
  // The height is its own limit, so the clamp holds x and z inside the arena and leaves y alone:
  // at y = -7 the range is -7 to 7.
  const Vec3 reach{kArenaReach, std::abs(position.y), kArenaReach};
  object.SetPosition(glm::clamp(position, -reach, reach));
  IsHuman() ? StepPlayer() : StepBot();

  if (!_canAttackFish) _lastFishAttacked += Time::Delta();
  if (_lastFishAttacked >= kBiteSeconds) {
    _lastFishAttacked = 0;
    _canAttackFish = true;
  }
}

void PlayerController::UpdateStarveText() const {
  if (!skd) return;

  const GameManager& game = *GameManager::Instance;
  // UpdateFlare can step just past 0.6 before it stops, to about 0.598 at 60 frames a second, so
  // the lower bound sits at 0.59.
  const bool isThin = skd->Multiplier > 0.59f && skd->Multiplier < 0.7f;
  game.starveText->SetActive(isThin && !game.isGameOver && !isGamePlayPaused);
}

void PlayerController::UpdateFlare() {
  if (!skd || !TagManager::IsSharkScaleEffectEnabled()) return;

  float& fatness = skd->Multiplier;
  // Swelling from 0.6 to 2 takes about 7 seconds and thinning back about 14. The texture blend
  // follows, from about 0 to 1.4.
  if (maximizingEnabled && fatness < kFattest) fatness += 0.2f * Time::Delta();
  if (!maximizingEnabled && fatness > kThinnest) fatness -= 0.1f * Time::Delta();
  if (ts) ts->textureBlend = fatness - kThinnest;
}
