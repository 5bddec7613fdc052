/*
 * Follows the held finger in and out of the rectangle, and unpresses before raising `clicked`.
 */
#include "engine/ui/button.h"

void Button::OnHold(Vec2 finger) { isPressed = object.Require<Rect>().Bounds().Contains(ToLocal(finger)); }

void Button::OnRelease(bool isOverThis) {
  isPressed = false;
  if (isOverThis) clicked();
}
