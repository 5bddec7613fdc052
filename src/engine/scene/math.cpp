/*
 * Rotation, movement and curve helpers for the left-handed space, with angles taken and given in
 * degrees. The rotation functions share one convention: Euler composes yaw, pitch and roll,
 * EulerAngles reads them back from the rotated axes, and LookRotation builds those axes directly.
 */
#include "engine/scene/math.h"

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = glm::distance(from, to);
  // From 0 to 10 with a limit of 4, the factor is 0.4 and the result 4. The zero test matters for
  // a negative limit, which moves away from the target.
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
  const float level = std::hypot(axes[2].x, axes[2].z);
  // axes[2] is the rotated forward vector: at a pitch of 30 its y is -0.5 and `level` 0.866.
  Vec3 angles{std::atan2(-axes[2].y, level), 0, 0};
  if (level > 1e-4f) {
    angles.y = std::atan2(axes[2].x, axes[2].z);
    angles.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Looking straight up or down, yaw and roll turn about the same line, so yaw takes the whole
    // turn and roll stays 0.
    angles.y = std::atan2(-axes[0].z, axes[0].x);
  }

  angles = glm::degrees(angles);
  for (int axis = 0; axis < 3; ++axis) {
    // -90 becomes 270, while rounding noise such as -0.0005 becomes 0 instead of nearly 360.
    if (angles[axis] < 0) angles[axis] = angles[axis] < -1e-3f ? angles[axis] + 360 : 0;
  }
  return angles;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return kNoRotation;

  Vec3 right = Normalized(glm::cross(up, forward));
  // `up` is parallel to `forward` or zero, so another axis that cannot be parallel to `forward`
  // stands in.
  if (right == Vec3(0)) right = std::abs(forward.x) < 0.9f ? kRight : kForward;
  up = glm::normalize(glm::cross(forward, right));
  return glm::normalize(glm::quat_cast(glm::mat3(glm::cross(up, forward), up, forward)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

// A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
// rounding from pushing acos out of its domain.
float Angle(Quat a, Quat b) { return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

// From 350 to 10 the difference is -340, and the remainder is 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;

  // The key found is strictly later than `time` and the one before it is not, so the divisor below
  // is positive even with duplicate times. Keys (1, 0) and (3, 10) give 5 at time 2.
  const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
  if (next == keys.begin()) return keys.front().y;
  if (next == keys.end()) return keys.back().y;
  const Vec2 previous = *(next - 1);
  return Lerp(previous.y, next->y, (time - previous.x) / (next->x - previous.x));
}
