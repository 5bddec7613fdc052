#pragma once

#include <vector>

#include "engine/scene/object.h"

/// Shakes its object, usually a camera, by smooth noise, without disturbing whatever moves it.
class CameraShake : public Component {
 public:
  /// Units and degrees of shake for a magnitude of 1.
  Vec3 positionInfluence{0.15f};
  Vec3 rotationInfluence{0.4f};

  /// Higher `roughness` shakes faster. Shakes add up.
  void ShakeOnce(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds);

 private:
  struct Shake {
    float magnitude;
    float roughness;
    float fadeIn;
    float fadeOut;
    float age = 0;
  };

  void LateUpdate() override;
  void OnDisable() override;
  void Show(const Wobble& now);

  std::vector<Shake> shakes;
  Wobble shown;
};
