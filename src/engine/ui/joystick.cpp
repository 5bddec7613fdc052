/*
 * A press fixes the centre, each hold measures the finger against it in local units, and a release
 * or disabling zeroes the tilt.
 */
#include "engine/ui/joystick.h"

#include "engine/ui/graphic.h"

void FloatingJoystick::OnPress(Vec2 finger) {
  center = ToLocal(finger);
  if (base) base->SetPosition(object.TransformPoint(Vec3(center, 0))).SetActive(true);
  // Also brings the knob back to the middle, where a release doesn't put it.
  OnHold(finger);
}

void FloatingJoystick::OnHold(Vec2 finger) {
  const Vec2 drag = ToLocal(finger) - center;
  // With a radius of 88, a drag of 44 gives 0.5 and one of 176 gives 1.
  tilt = drag / std::max(radius, glm::length(drag));
  if (knob) knob->SetLocalPosition(Vec3(tilt * radius, 0));
}

void FloatingJoystick::OnRelease(bool /*isOverThis*/) {
  tilt = {};
  if (base) base->SetActive(false);
}

FloatingJoystick& AddJoystick(Object& parent, std::string name, Sprite base, Sprite knob) {
  auto& joystick = AddRect(parent, std::move(name)).Add<FloatingJoystick>();
  joystick.base = AddImage(joystick.object, "base", At({}, Vec2(2.3f * joystick.radius)), std::move(base)).object;
  joystick.knob = AddImage(*joystick.base, "knob", At({}, Vec2(joystick.radius)), std::move(knob)).object;
  joystick.base->SetActive(false);
  return joystick;
}
