#pragma once

#include "engine/scene/math.h"

/// The mini-games are seen from +x: z runs to the right of the screen, y up, and the sharks keep to x = 0.
namespace SideView {

inline constexpr float kSurface = 27;
/// A shark this far down is under the waves from fin to belly.
inline constexpr float kUnderWater = kSurface - 2;

/// How far something may swim.
struct Limits {
  float bottom;
  float top;
  float reach;

  Vec3 Clamp(Vec3 point) const {
    return {point.x, std::clamp(point.y, bottom, top), std::clamp(point.z, -reach, reach)};
  }
};

/// The pitch that points a swimmer along a heading.
inline float Pitch(float up, float right) { return -glm::degrees(std::atan2(up, right)); }
/// The yaw that faces a walker to the right or to the left.
inline Vec3 Facing(Vec3 heading) { return {0, heading.z >= 0 ? 0 : 180, 0}; }

}  // namespace SideView
