/*
 * Adds up the running shakes in each late update and applies the sum to the object as a wobble.
 * Only the difference from the last applied sum is passed on, so other motion of the object is
 * kept.
 */
#include "engine/motion/camera_shake.h"

#include "engine/scene/time.h"

namespace {

/// Smooth, within -1..1, and different on each axis.
Vec3 Noise(float time) {
  return 0.6f * glm::sin(time * Vec3(7.1f, 8.3f, 6.2f)) +
         0.4f * glm::sin(time * Vec3(12.7f, 11.3f, 14.9f) + Vec3(1, 2, 3));
}

}  // namespace

void CameraShake::ShakeOnce(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds) {
  if (IsRunning()) shakes.push_back({magnitude, roughness, fadeInSeconds, fadeOutSeconds});
}

void CameraShake::LateUpdate() {
  if (shakes.empty()) return;

  for (Shake& shake : shakes) shake.age += Time::Delta();
  // Dropping ended shakes first also avoids a division by a zero `fadeOut` below. When the last
  // one goes, the sum is zero and the object returns to rest.
  std::erase_if(shakes, [](const Shake& shake) { return shake.age >= shake.fadeIn + shake.fadeOut; });

  Wobble sum;
  for (const Shake& shake : shakes) {
    // With fades of 1 and 2 seconds, an age of 2 gives 1 - 1 / 2 = 0.5.
    const float fade =
        shake.age < shake.fadeIn ? shake.age / shake.fadeIn : 1 - (shake.age - shake.fadeIn) / shake.fadeOut;
    const float time = shake.age * shake.roughness;
    sum.position += Noise(time) * positionInfluence * shake.magnitude * fade;
    sum.degrees += Noise(time + 10) * rotationInfluence * shake.magnitude * fade;
  }
  Show(sum);
}

void CameraShake::OnDisable() {
  shakes.clear();
  Show({});
}

void CameraShake::Show(const Wobble& now) {
  object.AddWobble({.position = now.position - shown.position, .degrees = now.degrees - shown.degrees});
  shown = now;
}
