/*
 * Runs the ending in which the player's shark swims a run-up and leaps to the landing zone. Update
 * calls Slide each frame; it steers for a first marker until the trigger sets _firstTargetReached,
 * then for a second. The jump wall's trigger calls Jump, whose camEnabled flag stops the steering
 * so that it cannot fight the leap's tweens.
 */
#include "arena/hud/game_panel.h"
#include "arena/match/game_manager.h"
#include "arena/sharks/camera_controller.h"
#include "arena/sharks/player_controller.h"
#include "engine/scene/time.h"
#include "services/haptics/haptic_controller.h"
#include "shell/sound/sound_manager.h"

void PlayerController::Slide() {
  const GameManager& game = *GameManager::Instance;
  if (!_firstTargetReached) {
    SlideTowards(*game.endSceneDestination1, 1);
    return;
  }

  // Moves the camera in by 0.04 a frame until the offset passes -14.
  if (float& distance = game.cameraController->offset.z; distance <= -14) distance += 0.04f;
  if (!std::exchange(enableTap, true))
    GamePanel::sharedInstance->StartRoutine(GamePanel::sharedInstance->enableRamps());
  if (!camEnabled) SlideTowards(*game.endSceneDestination, 0.45f);
}

void PlayerController::SlideTowards(const Object& destination, float pace) {
  const Vec3 way = destination.Position() - object.Position();
  // The turn quickens with the time since launch; the floor keeps the shark from circling after a very short match.
  visuals->SetRotation(RotateTowards(visuals->Rotation(), LookRotation(way), 0.3f * std::max(Time::Now(), 30.0)));
  // The step grows with the distance left: at pace 1 the shark does 40 units a second from 40
  // units away, but 10 from 10.
  object.Move(visuals->Forward() * glm::length(way) * pace * Time::Delta());
}

void PlayerController::Jump() {
  Marlo::HapticController::PlaySharkJumpStartHaptic();
  GameManager& game = *GameManager::Instance;
  speed = 0;
  camEnabled = true;
  game.ChangeCamPosition();

  visuals->SetRotation(Euler(-60, 0, 0));
  tween::Sequence(*this)
      .Append(tween::Rotate(visuals, {33, 0, -180}, 0.5f))
      .Join(tween::Rotate(visuals, {33, 0, 180}, 1))
      .Append(tween::Rotate(visuals, {33, 0, -360}, 0.5f))
      .AppendCallback([] { SoundManager::sharedInstance->PlaySFX(SoundManager::sharedInstance->SharkJumpSFX); });
  tween::Jump(object, game.landingZone->Position(), 22, 1, 2);

  CallAfter(1.5f, [this] {
    enableJUmpMechanics = true;
    Marlo::HapticController::PlaySharkLandHaptic();
  });
}
