#include "shell/kit/kit_button.h"

#include "engine/motion/tween.h"
#include "engine/scene/time.h"
#include "shell/kit/theme.h"

void KitButton::LateUpdate() {
  const bool isHeld = IsPressed();
  const double now = Time::RealNow();
  if (isHeld) sunkUntil = now + kLeastSunkSeconds;
  // A quick tap shows too: the face stays down a moment after the finger has gone, and springs back.
  const bool isDown = isHeld || (isInteractable && now < sunkUntil);
  if (isSunk != isDown) {
    isSunk = isDown;
    face->object.SetLocalPosition(face->object.LocalPosition() + kUp * (isSunk ? -travel : travel));
    if (!isSunk) tween::PunchScale(object, 0.06f, 0.25f, 6).InRealTime();
  }

  if (!lip) return;
  face->color = isInteractable ? color : theme::kDisabled;
  lip->color = theme::Darker(face->color);
}
