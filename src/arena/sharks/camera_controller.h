#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

class PlayerCanvas;
class PlayerController;

/// Follows the player's shark, until a closing scene takes the camera.
class CameraController : public Component {
 public:
  static inline Ref<CameraController> Instance;

  Ref<Object> target;
  /// From the target to the camera.
  Vec3 offset{0};
  /// Times the frame time: the share of its lag that the camera keeps each frame.
  float smoothFactor = 0;
  /// How much of a blast's shake reaches the picture.
  float shakeInfluence = 1;
  Ref<PlayerController> playerController;
  /// The player's name plate, hidden until there is a target.
  Ref<PlayerCanvas> playerCanvas;
  Ref<ParticleSystem> cameraDashFX;

  void BlastShake();

 private:
  void OnCreate() override;
  void LateUpdate() override;

  bool isTargetFound = false;
};
