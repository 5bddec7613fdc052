#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and opacity, 0 to 1, as they appear on screen.
using Color = glm::vec4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}
constexpr Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
inline constexpr Color kWhite = Rgb(0xFFFFFF);
inline constexpr Color kBlack = Rgb(0x000000);
inline constexpr Color kClear = Rgb(0xFFFFFF, 0);

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
/// `t` is clamped to 0..1, as in Slerp.
template <class T>
T Lerp(T from, T to, float t) {
  return from + (to - from) * Clamp01(t);
}
/// The unit vector, or zero for a vector too short to have a direction.
template <class V>
V Normalized(V vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : V(0);
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// Applies z, then x, then y. A positive yaw turns forward towards +x, a positive pitch turns it down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);
/// The shortest signed turn from one angle to another.
float DeltaAngle(float from, float to);

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;
};

/// A function through (time, value) keys in order of time: straight between them, level beyond them, 0 without any.
struct Curve {
  std::vector<Vec2> keys;
  float Evaluate(float time) const;
};
