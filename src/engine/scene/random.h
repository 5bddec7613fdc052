#pragma once

#include <iterator>

#include "engine/scene/math.h"

/// The game's seeded random numbers.
namespace Random {

void Seed(unsigned seed);
/// The upper bound is excluded; answers `min` when the range is empty.
int Range(int min, int max);
/// Both bounds are included.
float Range(float min, float max);
inline float Value() { return Range(0.0f, 1.0f); }
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

/// A uniformly drawn entry of a vector or std::array. Throws when it is empty.
template <class List>
auto& Pick(List& list) {
  return list.at(Range(0, static_cast<int>(std::size(list))));
}

}  // namespace Random
