#pragma once

#include "engine/ui/graphic.h"

namespace campaign {

/// The counter of a resource, in column 0, 1 or 2 of a row that lies `drop` below the parent's top.
Text& AddCounter(Object& parent, std::string textName, int resourceId, int column, float drop);
/// Its icon, for a reward to fly to.
Object& IconOfCounter(const Text& counter);

}  // namespace campaign
