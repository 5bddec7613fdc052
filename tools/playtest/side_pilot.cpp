#include "playtest/side_pilot.h"

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "minigames/contacts.h"

namespace {

/// About a person's time to react.
constexpr int kFramesBetweenLooks = 18;
constexpr float kDragPixels = 200;
/// A fish that was this near before the match began is eaten only after the shark has left it.
constexpr float kInsideShark = 2;

Object* NearestFish(Vec3 from) {
  Object* nearest = nullptr;
  const auto distance = [&](const Object& fish) { return glm::distance(fish.Position(), from); };
  for (Object* root : Scene::Current().Roots()) {
    root->Visit([&](Object& each) {
      if (!each.HasTag(Tag::SmallFish) || distance(each) < kInsideShark) return;
      if (!nearest || distance(each) < distance(*nearest)) nearest = &each;
    });
  }
  return nearest;
}

}  // namespace

void SidePilot::Play() {
  const Vec3 shark = Ref<Object>(FindByName("Player"))->Position();
  if (--framesToNextLook < 0) {
    framesToNextLook = kFramesBetweenLooks;
    prey = NearestFish(shark);
  }
  if (prey) Steer({prey->Position().z - shark.z, prey->Position().y - shark.y});
}

void SidePilot::Steer(Vec2 direction) {
  const Vec2 rest = Screen::Size() * Vec2(0.5f, 0.3f);
  if (Input::IsHeld()) {
    Input::MoveTo(rest + Normalized(direction) * kDragPixels);
  } else {
    Input::Press(rest);
  }
}
