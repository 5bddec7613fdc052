#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

/// A value drawn uniformly for each particle.
struct Spread {
  float min = 0;
  float max = min;
};

struct ParticleSettings {
  enum class Facing { Camera, Up, AlongMotion };

  Sprite sprite;
  Blend blend = Blend::Alpha;
  Facing facing = Facing::Camera;
  /// Emitted at once on Play.
  int burst = 0;
  /// Emitted each second for `seconds`, or for ever when it `loops`.
  float rate = 0;
  float seconds = 1;
  bool loops = false;
  /// Starts as if it had been running for a lifetime.
  bool isPrewarmed = false;
  /// Particles appear within this half-size of the object, in its space.
  Vec3 area{0};
  /// They leave within `cone` degrees of `direction`, in the object's space; 180 is every way.
  Vec3 direction = kUp;
  float cone = 180;
  Spread speed{0};
  Spread life{1};
  Spread size{1};
  /// The size at the end of life, as a factor.
  float growth = 1;
  /// Degrees a second. Spinning particles start at a random angle.
  Spread spin{0};
  /// World acceleration.
  Vec3 gravity{0};
  /// The share of speed lost each second.
  float drag = 0;
  /// One is drawn for each particle.
  std::vector<Color> colors{kWhite};
  /// The shares of life spent fading in and out.
  float fadeIn = 0;
  float fadeOut = 0.4f;
  /// Particles move with the object instead of staying in the world.
  bool isLocal = false;
};

/// Sprites thrown from an object, sized by its scale. It has its own random numbers, apart from the game's.
class ParticleSystem : public Component {
 public:
  ParticleSettings settings;
  /// Plays whenever it is enabled, so that showing an effect's object plays it. Disabling clears it.
  bool playsOnEnable = true;

  // Both also reach the systems below this object.
  void Play();
  /// Stops emitting; living particles run out.
  void StopEmitting();
  bool IsPlaying() const;
};
