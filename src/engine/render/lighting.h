#pragma once

#include "engine/render/listed.h"
#include "engine/render/material.h"

/// A gradient with a sun and drifting clouds.
struct Sky {
  Color zenith = Rgb(0x2E9BF0);
  Color horizon = Rgb(0xCFF3FF);
  Color ground = Rgb(0x12A5D9);
  Color sun = Rgb(0xFFF6D8);
  float clouds = 0.5f;
  /// Whether the horizon has the colour of the fog.
  bool takesFog = true;
};

struct Fog {
  bool isOn = false;
  Color color = Rgb(0x0A3D7A);
  /// Distances from the camera.
  float start = 30;
  float end = 160;
};

/// What surrounds a level. Loading a level resets it.
struct Atmosphere {
  Sky sky;
  Fog fog;
  /// The colour of unlit sides.
  Color ambient = Rgb(0x9FB4DC);

  static Atmosphere& Current();
};

/// The first running directional light is the sun; without one a default sun shines. Up to two spot lights add to it.
class Light : public Listed<Light> {
 public:
  enum class Kind { Directional, Spot };

  Kind kind = Kind::Directional;
  Color color = kWhite;
  float intensity = 1;
  float spotAngle = 40;
  float range = 60;
};

/// Casts `material.texture`, tiled and tinted by `material.color`, straight down on every toon surface below its
/// object: caustics. Without a texture it casts a net of ripples. Its light is added, so a dark colour is a faint one.
/// The first running one counts.
class Projector : public Listed<Projector> {
 public:
  Material material;
  float tileSize = 20;
};
