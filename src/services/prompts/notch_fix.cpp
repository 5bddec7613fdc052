/*
 * Computes the usable screen area in pixels and, when it changes, moves the object's anchors to
 * match.
 */
#include "services/prompts/notch_fix.h"

#include "engine/scene/engine.h"
#include "engine/scene/input.h"
#include "engine/ui/canvas.h"
#include "platform/device_info.h"

namespace Marlo {

float& NotchFix::BannerHeight() {
  struct Banner {
    float height = 0;
  };
  return ProcessState<Banner>().height;
}

NotchFix::Area NotchFix::GetSafeArea() {
  auto [left, bottom, right, top] = TheDevice().Info().unsafeEdges;
  // The banner and the unsafe bottom edge overlap, so the larger wins and they are not added: 50
  // units at scale 3 on a 2000-pixel screen give 0.075, which beats an edge of 0.05.
  bottom = std::max(bottom, BannerHeight() * Canvas::ScaleFactor() / Screen::Height());
  return {Vec2(left, bottom) * Screen::Size(), Vec2(1 - left - right, 1 - bottom - top) * Screen::Size()};
}

void NotchFix::Refresh() {
  if (const Area area = GetSafeArea(); area != LastSafeArea) ApplySafeArea(area);
}

void NotchFix::ApplySafeArea(Area rect) {
  LastSafeArea = rect;
  auto& Panel = object.Require<Rect>();
  Place place = Panel.GetPlace();
  // Anchors are fractions of the parent, so the pixels are divided by the screen size.
  place.anchorMin = Vec2(rect.x, rect.y) / Screen::Size();
  place.anchorMax = Vec2(rect.x + rect.z, rect.y + rect.w) / Screen::Size();
  Panel.SetPlace(place);
}

}  // namespace Marlo
