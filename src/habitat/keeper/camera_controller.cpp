/*
 * Moves the camera and the pinned rectangles in LateUpdate, after the frame's Update calls have
 * moved what they follow.
 */
#include "habitat/keeper/camera_controller.h"

namespace _Emberwood::Scripts {

void CameraController::LateUpdate() {
  object.SetPosition(Lerp(object.Position(), _target->Position() + _offset, _smoothedSpeed));
}

void ScreenPin::LateUpdate() {
  // Without a main camera the rectangle stays where it was. The depth is dropped for a flat
  // canvas.
  if (const Camera* camera = Camera::Main()) object.SetPosition(Vec3(Vec2(camera->WorldToScreen(point)), 0));
}

}  // namespace _Emberwood::Scripts
