/*
 * Trails the target with some lag and keeps looking at it. The name plate is hidden at creation
 * and shown on the first frame that follows a target. Once time is over the camera is left alone
 * unless canJump is set.
 */
#include "arena/sharks/camera_controller.h"

#include "arena/hud/game_panel.h"
#include "arena/match/game_manager.h"
#include "arena/sharks/player_canvas.h"
#include "arena/sharks/player_controller.h"
#include "engine/scene/time.h"

void CameraController::OnCreate() {
  Instance = this;
  playerCanvas->object.SetActive(false);
}

void CameraController::LateUpdate() {
  const bool isTimeOver = GamePanel::sharedInstance && GamePanel::sharedInstance->isTimeOver;
  if (!target || (isTimeOver && !GameManager::Instance->canJump)) return;
  if (!std::exchange(isTargetFound, true)) playerCanvas->object.SetActive(true);

  if (playerController->cameraInterpolation) offset += Vec3(-1.4f, 0, -1.4f) * Clamp01(Time::Delta());
  // The blend runs from the goal back to the camera: with a smoothFactor of 10 and a frame of 0.02
  // seconds, a lag of 5 shrinks to 1.
  object.SetPosition(Lerp(target->Position() + offset, object.Position(), smoothFactor * Time::Delta()));
  object.LookAt(target->Position());
}

void CameraController::BlastShake() {
  tween::ShakePosition(object, Vec3(100, 50, 0) * shakeInfluence, 1, {.randomness = 8});
}
