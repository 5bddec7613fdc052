#pragma once

#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

/// Lies still until it is released, then chases the player's shark and kills it outright, once.
class Hunter : public Component {
 public:
  Ref<Object> Player;
  float MoveSpeed = 4;
  /// It moves only from this far away, and strikes whatever comes within MaxDist.
  float MinDist = 5;
  float MaxDist = 10;
  float attackDelay = 2.5f;
  bool canAttack = false;

  /// Releases it after `attackDelay`.
  void Attck();

 private:
  virtual bool IsMatchOver() const = 0;
  virtual void Kill() = 0;
  void Update() override;
};

/// Wakes its hunter when the player's shark first comes in.
class HunterLair : public Component {
 public:
  Ref<Hunter> hunter;
  /// Shown from then on.
  Ref<Object> warning;

 private:
  void OnTriggerEnter(Collider& other) override;
};

namespace Gulpfin {

/// A hunter's jaws.
class BotShark : public Component {
 public:
  Ref<Animator> anim;
  Ref<ParticleSystem> eatFx;

  void Attack();
};

/// Gulpfin's hunter. It stands beside a BotShark.
class FollowPlayerGF : public Hunter {
  bool IsMatchOver() const override;
  void Kill() override;
};

/// Reefbite's hunter, which also eats the fish and birds in its way. It stands beside a BotShark.
class FollowPlayer : public Hunter {
  bool IsMatchOver() const override;
  void Kill() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace Gulpfin
