/*
 * Lays out resource counters in a centred row and finds a counter's icon again from its text.
 */
#include "autobattle/counters.h"

#include "data/player/resource_utility.h"
#include "shell/kit/kit.h"

namespace campaign {

Text& AddCounter(Object& parent, std::string textName, int resourceId, int column, float drop, int columns) {
  const float pitch = 612.0f / static_cast<float>(columns);
  // Three columns have a pitch of 204 and stand at -204, 0 and 204.
  const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * pitch;
  const Place place = At(Anchor::Top, {x, -drop}, {pitch - 20, 52});
  return kit::Pill(parent, "counter", std::move(textName), place, ResourceUtility::ResourceImageGetter(resourceId));
}

// Text and icon must share a parent, as AddCounter's pill has them.
Object& IconOfCounter(const Text& counter) { return *counter.object.Parent()->Find("icon"); }

}  // namespace campaign
