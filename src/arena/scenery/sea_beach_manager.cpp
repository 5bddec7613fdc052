/*
 * Sets the look of a match's surroundings by drawing a shore, a water and a sky. OnCreate hides
 * the shores and, in shader mode 0, swaps in the plainer waters. It has to run before
 * ActivateSeaBeach, which draws from those lists.
 */
#include "arena/scenery/sea_beach_manager.h"

#include "core/tag_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/first_instance.h"
#include "engine/scene/random.h"

void RandomWaterColor::SetWaterColor(const Material& waterMat) { SetMaterialInChildren(object, waterMat); }

void RandomWaterColor::SetWaterColor(int _colorIndex) {
  DebugLog("Set Water Color Called");
  // An index out of range throws here, before anything is remembered.
  SetWaterColor(mats.at(_colorIndex));
  colorIndex = _colorIndex;
  Prefs().SetInt("ColorIndex", colorIndex);
}

void SeaBeachManager::OnCreate() {
  if (!RegisterFirst(Instance, *this)) return;

  for (const SeaBeach& beach : SeaBeachList) beach.seaBeah->SetActive(false);
  if (TagManager::GetWaterReflectionAndSharkShaderTexture() != 0) return;
  waterColor->SetWaterColor(previousWaterMats.at(0));
  // previousWaterMats needs one entry more than watermats: three waters take entries 1 to 3.
  for (size_t i = 0; i < watermats.size(); ++i) watermats[i] = previousWaterMats.at(i + 1);
}

void SeaBeachManager::ActivateSeaBeach() {
  const int theme = Random::Range(0, static_cast<int>(SeaBeachList.size()));
  DebugLog(fmt::format("-randomTheme=={}", theme));
  SeaBeachList.at(theme).seaBeah->SetActive(true);
  waterColor->SetWaterColor(Random::Pick(watermats));
  Atmosphere::Current().sky = Random::Pick(skymats);
}
