#pragma once

#include <limits>
#include <string_view>

#include "engine/scene/engine.h"

namespace Marlo {

/// Adds one to an integer preference, which counts from `start` while it is absent, and answers the new value.
inline int RaiseCounter(std::string_view key, int start = 0) {
  const int count = std::min(Prefs().GetInt(key, start), std::numeric_limits<int>::max() - 1) + 1;
  Prefs().SetInt(key, count);
  return count;
}

/// The number of the next match, which the modes raise and the services report as the player's level.
inline int TotalGameCount() { return Prefs().GetInt("TotalGameCount", 1); }

}  // namespace Marlo
