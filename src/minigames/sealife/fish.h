#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Reefbite2 {

/// A small fish: it swims straight, drifts up and down, and turns at the walls. It moves once a frame for each
/// mini-game match of the level that is not over.
class botBehaveFish : public Component {
 public:
  float currentSpeed = 0;
  float speed = 0;
  float updowSpeed = 0;
  Vec3 directionupDown = kUp;
  Vec3 direction = kForward;
  bool dirChangeActive = true;

  void AnimSpeedUp(int animationSpeed);

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  Routine Drift();
  Routine TurnBack();
};

/// Lets a group of fish loose every three seconds, until no match is left to feed.
class fishSpawner : public Component {
 public:
  std::vector<Template> fishChunk;
  std::vector<Ref<Object>> positions;
  Ref<Object> parent;

 private:
  void Start() override { StartRoutine(Supply()); }
  Routine Supply();
};

/// Removes the fish under its object after a while, so that a long match does not fill the sea.
class PassingSchool : public Component {
 public:
  float staySeconds = 45;

 private:
  void Start() override;
};

/// A fish that wanders between random points within `radius` of (0, 0, 50).
class NPC : public Component {
 public:
  bool isSmallFishEnabled = false;
  Vec3 destination{0};
  float stopDistance = 1;
  /// Degrees a second.
  float rotationSpeed = 50;
  float movementSpeed = 3;
  float radius = 40;
  bool reachedDestination = false;

  void SetDestination();

 private:
  void Start() override;
  void Update() override;
};

}  // namespace Reefbite2
