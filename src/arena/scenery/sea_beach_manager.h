#pragma once

#include <vector>

#include "engine/render/lighting.h"
#include "engine/scene/object.h"

/// Recolours the water under its object.
class RandomWaterColor : public Component {
 public:
  std::vector<Material> mats;
  int colorIndex = 0;

  void SetWaterColor(const Material& waterMat);
  /// An entry of `mats`, which is remembered in the preferences.
  void SetWaterColor(int _colorIndex);
};

struct SeaBeach {
  Ref<Object> seaBeah;
};

/// Draws the shore, the water and the sky of a match above the water.
class SeaBeachManager : public Component {
 public:
  static inline Ref<SeaBeachManager> Instance;

  std::vector<SeaBeach> SeaBeachList;
  std::vector<Material> watermats;
  /// The plainer waters of shader mode 0: the resting one, then one for each of `watermats`.
  std::vector<Material> previousWaterMats;
  std::vector<Sky> skymats;
  Ref<RandomWaterColor> waterColor;

  void ActivateSeaBeach();

 private:
  // Not Start: the first match can show this object and draw its theme in one call.
  void OnCreate() override;
};
