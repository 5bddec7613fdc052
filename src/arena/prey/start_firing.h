#pragma once

#include "engine/scene/object.h"

/// A police shooter's zone: it fires a missile at the player's shark when that comes in, once in five seconds at most.
class StartFiring : public Component {
 public:
  /// The figure that aims.
  Ref<Object> Police;
  Template BulletPrefab;
  Ref<Object> BulletPoint;
  /// Where the figure looks when nobody is near.
  Ref<Object> CurrentPos;
  Ref<Object> target;
  bool canShoot = true;
  Ref<Object> RocketInstance;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Face(const Object& aim);
  Routine Shoot();
};

/// A missile that chases the player's shark for two seconds and then bursts.
class Bullet : public Component {
 public:
  float moveSpeed = 7.5f;
  Ref<Object> target;
  Ref<Object> mesh;
  Ref<Object> BlastFX;

  /// The fireball, the shake and the bang, where the missile is; its smoke outlasts the missile.
  void Blast();

 private:
  void OnCreate() override;
  void Update() override;
  void Burst();
};
