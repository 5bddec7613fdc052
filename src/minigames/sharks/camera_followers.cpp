/*
 * Keeps cameras on their targets in LateUpdate, after the frame's ordinary updates. The two
 * side-view followers keep their own x and take only height and z from the target.
 */
#include "minigames/sharks/camera_followers.h"

#include "engine/scene/time.h"
#include "minigames/gulpfin/game_manager_gf.h"

void CameraFollowGF::LateUpdate() {
  if (GameManagerGF::Instance->isGameOver) return;

  const Vec3 aim = target->Position() - distance;
  object.SetPosition({object.Position().x, aim.y, aim.z});
}

namespace Gulpfin {

void CameraFollowZ::Start() {
  follow = true;
  distance = target->Position() - object.Position();
}

void CameraFollowZ::LateUpdate() {
  if (!follow) return;

  const Vec3 aim{object.Position().x, target->Position().y + offset, target->Position().z - distance.z};
  // Only a hundredth of the old position is kept: a gap of 10 shrinks to 0.1 in one frame.
  object.SetPosition(Lerp(aim, object.Position(), 0.01f));
}

void CameraController::LateUpdate() {
  object.SetPosition(Lerp(target->Position() + offset, object.Position(), smoothFactor * Time::Delta()));
}

}  // namespace Gulpfin
