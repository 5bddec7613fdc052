/*
 * Guides the player with a screen marker and a direction arrow, both updated in LateUpdate.
 * MissionWaypoints projects its target onto the screen and holds the image inside the borders.
 * DistanceCompare gathers its targets once at the start, then drops those reached or destroyed and
 * points at one within sight.
 */
#include "minigames/scenery/markers.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "minigames/contacts.h"
#include "minigames/sharks/swimming_shark.h"

namespace Gulpfin {

void MissionWaypoints::LateUpdate() {
  // A warning for the living: it goes with its shark, and leaves the killed-in-action stamp alone.
  const auto* prey = player ? player->Get<SwimmingShark>() : nullptr;
  if (prey && prey->isDead) return img->object.SetActive(false);

  const Vec2 half = img->object.Require<Rect>().Size() * Vec2(img->object.WorldScale()) / 2.0f;
  Vec2 place = Camera::Main()->WorldToScreen(target->Position() + offset);
  // A point behind the view projects mirrored, so the marker goes to the opposite side. On a
  // screen 1000 wide, 300 becomes 1000, and the clamp then brings it in by half the image.
  if (glm::dot(target->Position() - object.Position(), object.Forward()) < 0) {
    place.x = place.x < Screen::Width() / 2 ? Screen::Width() : 0;
  }
  img->object.SetPosition({glm::clamp(place, half, Screen::Size() - half), 0});
  meter->text = fmt::format("{}m", static_cast<int>(glm::distance(object.Position(), player->Position())));
}

void DistanceCompare::Start() {
  for (Object* root : Scene::Current().Roots()) {
    root->Visit([this](Object& each) {
      if (each.IsActive() && each.HasTag(Tag::GillForge)) CloseTarget.emplace_back(each);
    });
  }
}

void DistanceCompare::LateUpdate() {
  constexpr float kReached = 6, kSight = 50;
  const Vec3 here = object.Position();
  std::erase_if(CloseTarget, [&](const Ref<Object>& target) {
    // Reaching a target removes it for good, even if the object moves away again.
    return !target || glm::distance(target->Position(), here) <= kReached;
  });

  closestTarget = nullptr;
  for (const Ref<Object>& target : CloseTarget) {
    currentDistance = glm::distance(target->Position(), here);
    if (currentDistance >= kSight) continue;

    closestTarget = target;
    closestDistance = currentDistance;
  }

  object.Child(0).Require<SpriteRenderer>().SetEnabled(static_cast<bool>(closestTarget));
  // Keeping its own x as the aim's x turns the arrow only within the y-z plane.
  if (closestTarget) object.LookAt({here.x, closestTarget->Position().y, closestTarget->Position().z}, kRight);
}

}  // namespace Gulpfin
