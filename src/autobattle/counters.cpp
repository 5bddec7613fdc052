#include "autobattle/counters.h"

#include "data/player/resource_utility.h"
#include "shell/kit/kit.h"

namespace campaign {

Text& AddCounter(Object& parent, std::string textName, int resourceId, int column, float drop) {
  const Place place = At(Anchor::Top, {static_cast<float>(column - 1) * 204, -drop}, {184, 52});
  return kit::Pill(parent, "counter", std::move(textName), place, ResourceUtility::ResourceImageGetter(resourceId));
}

Object& IconOfCounter(const Text& counter) { return *counter.object.Parent()->Find("icon"); }

}  // namespace campaign
