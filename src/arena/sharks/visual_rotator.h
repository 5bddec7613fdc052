#pragma once

#include "engine/scene/object.h"
#include "engine/scene/time.h"

/// One frame's share of turning over, keeping pitch and yaw.
inline void RollBellyUp(Object& body) {
  const Vec3 angles = EulerAngles(body.Rotation());
  body.SetRotation(Slerp(body.Rotation(), Euler(angles.x, angles.y, 180), 5 * Time::Delta()));
}

/// Turns a dead shark's visuals belly up.
class VisualRotator : public Component {
 public:
  bool isDied = false;

  void PlayDiedAnim() { isDied = true; }

 private:
  void Update() override {
    if (isDied) RollBellyUp(object);
  }
};
