#pragma once

#include "engine/render/animator.h"
#include "engine/scene/object.h"

/// Doubles the pace of a swimmer's strokes while it panics.
class FastSwimAnim : public Component {
 public:
  Ref<Animator> animator;
  bool isPanicked = false;

 private:
  void Update() override { animator->speed = isPanicked ? 2 : 1; }
};

/// Prey. It swims straight on, and turns and flees from a wall or the player's mouth.
class NPC : public Component {
 public:
  enum class VictimType { Surfer, Swimmer_Male, Swimmer_Female, Idle, FatLady, Police, Fish };

  VictimType type = VictimType::Fish;
  float normalSpeed = 0;
  /// Turns a second of an idle human.
  float rotateSpeed = 0.25f;
  bool flipped = false;
  bool isPanicked = false;
  /// A fat lady does not turn round: from a flip until she calms down she walks backwards, whatever turned her.
  bool isBackingAway = false;
  float currentSpeed = 0;
  // Each may be absent.
  Ref<Object> PanicUI;
  Ref<Object> PanicTrail;
  Ref<FastSwimAnim> fastSwimAnim;
  Ref<Animator> anim;

  void UpdateSMR(bool state);
  void Flip();

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void Calm();

  int randomDirection = 0;
};

/// The marker over a frightened head: one of three pictures.
class PanicUI : public Component {
 public:
  Ref<Object> image1;
  Ref<Object> image2;
  Ref<Object> image3;

 private:
  void OnCreate() override;
};

/// Turns a marker the way the main camera faces while its prey is panicked.
class LookAtCamera : public Component {
  void Update() override;
};

/// Roams the plane x = 0 around its parent.
class NPCMovement : public Component {
 public:
  Vec3 destination{0};
  float stopDistance = 0.1f;
  bool reachedDestination = false;
  float rotationSpeed = 500;
  float movementSpeed = 10;
  float yClampValue = 25;

 private:
  void Start() override;
  void Update() override;
  void ChooseDestination();
};
