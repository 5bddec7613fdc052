#pragma once

#include "engine/resources/resources.h"
#include "engine/ui/touchable.h"

/// A stick that appears where the finger goes down in its rectangle, and is hidden and at rest without one.
class FloatingJoystick : public Touchable {
 public:
  /// The drag that tilts it fully, in canvas units.
  float radius = 88;
  /// A child, and a child of that.
  Ref<Object> base;
  Ref<Object> knob;

  /// At most 1 long.
  Vec2 Direction() const { return tilt; }
  float Horizontal() const { return tilt.x; }
  float Vertical() const { return tilt.y; }

 private:
  void OnDisable() override { OnRelease(false); }
  void OnPress(Vec2 finger) override;
  void OnHold(Vec2 finger) override;
  void OnRelease(bool isOverThis) override;

  Vec2 center{0};
  Vec2 tilt{0};
};

/// A joystick over the whole parent. Add it before the buttons, so that they lie on top.
FloatingJoystick& AddJoystick(Object& parent, std::string name, Sprite base, Sprite knob);
