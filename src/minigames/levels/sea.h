#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/lighting.h"

/// What sets one mini-game's sea apart from the other's.
struct SeaLook {
  /// The stem of its models' names.
  std::string name;
  /// The model of what stands above the water.
  std::string land;
  Sky sky;
  Color haze;
  Color ambient;
  Color sunlight;
  Color nearWater;
  Color farWater;
  Color sunbeams;
};

struct Sea {
  Object& root;
  Object& land;
  Light& sun;
  /// The volume over the surface, tagged "Jump".
  Object& jumpVolume;
};

/// The scenery, the light, and the volumes that bound the water.
Sea AddSea(const SeaLook& look);

/// A trigger that spans the sea's width between two heights, for the shark's middle.
Object& AddZone(Object& parent, const char* tag, float bottom, float top);

/// The main camera, looking at `shark` from the side. Its second child is the bubbles.
Camera& AddSideCamera(Object& shark);
