#pragma once

#include <vector>

#include "arena/scenery/set_dressing.h"
#include "engine/render/decals.h"
#include "engine/ui/graphic.h"

/// Marks a heart, which the shark knows by its tag.
class HealthPickUp : public Component {};

namespace Gulpfin {

using ::causeProjector;

/// Keeps a marker on the screen over its target, or at the edge nearest to it.
class MissionWaypoints : public Component {
 public:
  Ref<Image> img;
  Ref<Object> target;
  Vec3 offset{0};
  /// Shows the distance from this object to `player`.
  Ref<Text> meter;
  Ref<Object> player;

 private:
  void LateUpdate() override;
};

/// Points the sprite of its first child at a nearby object tagged "GillForge", until that has been reached.
class DistanceCompare : public Component {
 public:
  std::vector<Ref<Object>> CloseTarget;
  Ref<Object> closestTarget;
  float currentDistance = 0;
  float closestDistance = 0;

 private:
  void Start() override;
  void LateUpdate() override;
};

class WeaponToggler : public Component {
 public:
  bool WeaponsOff = false;
  Ref<Object> weapon;

 private:
  void OnCreate() override {
    if (WeaponsOff) weapon->SetActive(false);
  }
};

}  // namespace Gulpfin

/// Knows the direction arrow of its object.
class TargetIndicator : public Component {
 public:
  Ref<Gulpfin::DistanceCompare> arrow;

 private:
  void Start() override { arrow = object.Get<Gulpfin::DistanceCompare>(); }
};
