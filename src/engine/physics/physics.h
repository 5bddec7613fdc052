#pragma once

#include <cstdint>
#include <optional>

#include "engine/physics/collider.h"

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  float distance = 0;
};

namespace Physics {

/// The nearest collider along the ray, triggers included.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = 1000, uint32_t layerMask = ~0u);
/// From now on, colliders on these two layers pass through each other unreported. Loading a level forgets it.
void IgnoreLayers(int layerA, int layerB);

}  // namespace Physics
