#pragma once

#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

/// Swims a bot shark on a new random heading every three seconds, until the Gulpfin match is over.
class SharkMove : public Component {
 public:
  /// The heading; their sizes add up to 1.
  float Zmovement = 0;
  float Ymovement = 0;
  /// The wait before the next heading.
  float fliptime = 1;
  bool isFlipping = false;
  bool Alive = true;
  bool isDied = false;
  float scale = 1;
  float maxScale = 2.25f;
  float scaleMultiplier = 0.1f;
  Ref<Animator> anim;

  void Attack();
  /// Turns back from a wall.
  void Flip();
  /// Grows by one fish.
  void RefreshScale();
  void StopMovement();

 private:
  void Start() override;
  Routine Wander();
  Routine Swim();
  Vec3 HeadingAngles() const;
};

namespace Gulpfin {

/// A bot's mouth. It eats and minds the walls only while the Gulpfin match runs.
class Eat : public Component {
 public:
  Ref<SharkMove> sm;
  Ref<Animator> anim;
  Ref<ParticleSystem> eatFx;

 private:
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void Bite();
  void Swallow(Object& fish);
};

}  // namespace Gulpfin
