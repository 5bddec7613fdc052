#pragma once

#include "engine/ui/graphic.h"

namespace campaign {

/// The counter of a resource, in a column of a row of `columns` that lies `drop` below the parent's top.
Text& AddCounter(Object& parent, std::string textName, int resourceId, int column, float drop, int columns = 3);
/// Its icon, for a reward to fly to.
Object& IconOfCounter(const Text& counter);

}  // namespace campaign
