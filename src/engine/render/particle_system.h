#pragma once

#include <random>
#include <vector>

#include "engine/render/listed.h"
#include "engine/render/material.h"

/// A value drawn uniformly for each particle.
struct Spread {
  float min = 0;
  float max = min;
};

struct ParticleSettings {
  enum class Facing { Camera, Up, AlongMotion };

  /// Without one, a soft dot.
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
class ParticleSystem : public Listed<ParticleSystem> {
 public:
  struct Particle {
    /// In the world, or for local particles in the object's space, as are the velocity and the size.
    Vec3 position;
    Vec3 velocity;
    float size;
    float age;
    float life;
    float degrees;
    float spin;
    Color color;
  };

  ParticleSystem();

  ParticleSettings settings;
  /// Plays whenever it is enabled, so that showing an effect's object plays it. Disabling clears it.
  bool playsOnEnable = true;

  /// Also reaches the systems below this object.
  void Play();
  bool IsPlaying() const;
  const std::vector<Particle>& Particles() const { return particles; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;

 private:
  /// Starting waits for the frame's animation step, by when the object has its settings and its place.
  bool IsAboutToStart() const { return wasAskedToPlay || (wasJustEnabled && playsOnEnable); }
  void StartEmitting();
  void Advance(float seconds);
  void Emit();
  float Draw(Spread spread);
  Vec3 DrawDirection();

  std::vector<Particle> particles;
  std::minstd_rand random;
  float emittedSeconds = 0;
  /// The fraction of a particle that the rate has earned.
  float owed = 0;
  bool isEmitting = false;
  bool wasAskedToPlay = false;
  bool wasJustEnabled = false;
};
