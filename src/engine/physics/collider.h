#pragma once

#include "engine/scene/object.h"

class Rigidbody;

/// A shape that takes part in contacts and rays while it is enabled, scaled with its object. A pair of colliders
/// reports when at least one has a Rigidbody (on its object or above) or is a CharacterController.
class Collider : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule };

  Shape shape = Shape::Box;
  /// In the object's space.
  Vec3 center{0};
  /// A box's full extents.
  Vec3 size{1};
  float radius = 0.5f;
  /// A capsule's full length, along the axis of that index (0 x, 1 y, 2 z).
  float length = 2;
  int axis = 1;
  bool isTrigger = false;

  /// For templates: `AddSphereCollider(mouth, 1).AsTrigger()`.
  Collider& AsTrigger() {
    isTrigger = true;
    return *this;
  }
  Rigidbody* Body() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
};

Collider& AddBoxCollider(Object& object, Vec3 size, Vec3 center = {});
Collider& AddSphereCollider(Object& object, float radius, Vec3 center = {});
/// Lying along z.
Collider& AddCapsuleCollider(Object& object, float radius, float length, Vec3 center = {});

/// Makes the colliders at and below its object report contacts. Unless kinematic it moves the object by its velocity
/// and rests against solid colliders; it never turns it.
class Rigidbody : public Component {
 public:
  static constexpr float kGravity = 9.81f;

  bool isKinematic = true;
  bool usesGravity = false;
  bool detectsCollisions = true;
  Vec3 velocity{0};
  /// The share of speed lost each second.
  float drag = 0;
  float gravityScale = 1;

  void Sleep() { velocity = {}; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
};

/// An upright capsule that is moved by hand and slides along solid colliders.
class CharacterController : public Collider {
 public:
  CharacterController() { shape = Shape::Capsule; }

  void Move(Vec3 offset);
};
