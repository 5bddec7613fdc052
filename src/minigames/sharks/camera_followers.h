#pragma once

#include "engine/scene/object.h"

/// Keeps the distance in y and z that it had from its target at the start, until the Gulpfin match is over.
class CameraFollowGF : public Component {
 public:
  Ref<Object> target;

 private:
  void Start() override { distance = target->Position() - object.Position(); }
  void LateUpdate() override;

  Vec3 distance{0};
};

namespace Gulpfin {

/// Stays `offset` above its target, and as far from it in z as at the start.
class CameraFollowZ : public Component {
 public:
  Ref<Object> target;
  float offset = 0;
  bool follow = false;

 private:
  void Start() override;
  void LateUpdate() override;

  Vec3 distance{0};
};

/// Stays at `offset` from its target, keeping a trace of where it was.
class CameraController : public Component {
 public:
  Ref<Object> target;
  Vec3 offset{0};
  float smoothFactor = 0.125f;

 private:
  void LateUpdate() override;
};

}  // namespace Gulpfin
