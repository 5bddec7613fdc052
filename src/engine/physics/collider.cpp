/*
 * Connects colliders and bodies to the PhysicsWorld and moves what has to stay out of solids.
 * Enabling a collider lists it in the world and disabling it takes it out, while a change of
 * parent or body only makes the world look up the collider's Rigidbody again. Both kinds of mover
 * first move the object, then ask WayOutOfSolids for the push that frees it.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace {

PhysicsWorld& World() { return ProcessState<PhysicsWorld>(); }

Collider& AddCollider(Object& object, Collider::Shape shape, Vec3 center) {
  Collider& collider = object.Add<Collider>();
  collider.shape = shape;
  collider.center = center;
  return collider;
}

}  // namespace

Rigidbody* Collider::Body() const { return object.GetInParent<Rigidbody>(); }

void Collider::OnEnable() { World().Add(*this); }
void Collider::OnDisable() { World().Remove(*this); }
void Collider::OnParentChanged() { World().FindBodyAgain(*this); }

Collider& AddBoxCollider(Object& object, Vec3 size, Vec3 center) {
  Collider& collider = AddCollider(object, Collider::Shape::Box, center);
  collider.size = size;
  return collider;
}

Collider& AddSphereCollider(Object& object, float radius, Vec3 center) {
  Collider& collider = AddCollider(object, Collider::Shape::Sphere, center);
  collider.radius = radius;
  return collider;
}

Collider& AddCapsuleCollider(Object& object, float radius, float length, Vec3 center) {
  Collider& collider = AddCollider(object, Collider::Shape::Capsule, center);
  collider.radius = radius;
  collider.length = length;
  collider.axis = 2;
  return collider;
}

void Rigidbody::OnEnable() {
  for (Collider* collider : object.GetAllInChildren<Collider>()) World().FindBodyAgain(*collider);
}

// Needs the same work as enabling: the colliders below must forget the body they remember.
void Rigidbody::OnDisable() { OnEnable(); }

void Rigidbody::FixedUpdate() {
  if (isKinematic) {
    // Cleared on each step, so that no old speed is released when the body stops being kinematic.
    velocity = {};
    return;
  }

  if (usesGravity) velocity.y -= kGravity * gravityScale * Time::kPhysicsStep;
  // The clamp stops a large drag from turning the velocity round.
  velocity *= Clamp01(1 - drag * Time::kPhysicsStep);
  object.Move(velocity * Time::kPhysicsStep);
  if (!detectsCollisions) return;

  for (Collider* collider : object.GetAllInChildren<Collider>()) {
    const Vec3 push = World().WayOutOfSolids(*collider);
    const Vec3 normal = Normalized(push);
    object.Move(push);
    // Removes only the part that goes into the surface: (3, -4, 0) on a floor with normal (0, 1,
    // 0) becomes (3, 0, 0).
    velocity -= normal * std::min(glm::dot(velocity, normal), 0.0f);
  }
}

void CharacterController::Move(Vec3 offset) {
  constexpr int kMostPushes = 4;
  if (!IsRunning()) return;

  // Steps shorter than the capsule is wide cannot pass through a wall.
  const float longestStep = std::max(radius * object.WorldScale().x / 2, 0.01f);
  // With a radius of 0.5 at scale 1 the longest step is 0.25, so an offset of length 1 takes 5
  // steps of 0.2.
  const int steps = 1 + static_cast<int>(glm::length(offset) / longestStep);
  for (int step = 0; step < steps; ++step) {
    object.Move(offset / static_cast<float>(steps));
    // A push clears only the deepest solid and may lead into another, as in a corner, so it is
    // repeated a few times.
    for (int attempt = 0; attempt < kMostPushes; ++attempt) {
      const Vec3 push = World().WayOutOfSolids(*this);
      if (push == Vec3(0)) break;
      object.Move(push);
    }
  }
}
