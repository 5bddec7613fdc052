/*
 * Keeps the Atmosphere that Current hands out, and restores its defaults when a level is unloaded.
 */
#include "engine/render/lighting.h"

#include "engine/scene/levels.h"

namespace {

// Being trackable disconnects the slot on destruction.
struct LevelAtmosphere : sigc::trackable {
  LevelAtmosphere() { Levels::Unloaded().connect(sigc::mem_fun(*this, &LevelAtmosphere::Reset)); }
  void Reset() { atmosphere = {}; }

  Atmosphere atmosphere;
};

}  // namespace

Atmosphere& Atmosphere::Current() { return ProcessState<LevelAtmosphere>().atmosphere; }
