#pragma once

#include "engine/ui/touchable.h"

/// Hands the finger and the wheel to the controls of the screen canvases.
class FingerRouter {
 public:
  /// Once a frame, after the input events are taken.
  void Step();

 private:
  void Press(Vec2 finger);
  void Hold(Vec2 finger);
  void Grab(Touchable& control, Vec2 finger);
  void Release(bool isOverHeld);
  static void TurnWheel(Vec2 finger, float notches);

  Ref<Touchable> held;
  Vec2 pressedAt{0};
};
