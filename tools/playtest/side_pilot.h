#pragma once

#include "engine/scene/object.h"

/// A plain player of the mini-games: it heads for the nearest fish, and heeds no danger.
class SidePilot {
 public:
  /// Queues the finger's move for the next frame.
  void Play();
  /// Queues a drag that way, as (right, up), putting the finger down first if need be.
  static void Steer(Vec2 direction);

 private:
  Ref<Object> prey;
  int framesToNextLook = 0;
};
