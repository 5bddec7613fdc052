#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace Gulpfin {

enum class FishType { Single = 0, Group = 1 };

/// After two seconds, swims round the waypoints named `WaypointTag`-0, -1, ..., from the nearest one.
class WpPatrol : public Component {
 public:
  std::string WaypointTag;
  float MovementSpeed = 6;
  float TurningSpeed = 1;
  int CurrentWpNumber = 0;
  bool WpReached = false;
  bool IsMoving = false;
  /// The player's shark can eat a single fish that is no enemy, for nothing.
  FishType fishType = FishType::Single;
  bool EnemyShark = false;
  Ref<Object> StartingPoint;
  std::string TargetWpToGo;

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void PatrolNow();
  Object* Waypoint(int number) const;

  Ref<Rigidbody> body;
  Ref<Object> target;
};

/// Shuttles between where it starts and `pointB`, which lies to its left, and hurries once the player has touched it.
class BackNForth : public Component {
 public:
  Vec3 pointB{0};
  float increaseRate = 1;

 private:
  void Start() override { StartRoutine(Shuttle(object.Position())); }
  void OnTriggerEnter(Collider& other) override;
  Routine Shuttle(Vec3 pointA);
  Routine Travel(Vec3 from, Vec3 to);
};

/// Moves along `direction`, and turns about where its z passes `destination` on either side.
class MovementController : public Component {
 public:
  Vec3 direction = kForward;
  float speed = 0;
  float destination = 0;

 private:
  void Start() override { track = object.Rotation(); }
  void Update() override;

  /// Its frame at the start. Were `direction` to turn with the object, each turn would undo the reversal.
  Quat track = kNoRotation;
};

}  // namespace Gulpfin

/// The sensor under a BackNForth that makes it bolt from the player's shark for good.
class Panic : public Component {
 public:
  static constexpr float speed = 20;

  bool flee = false;
  /// The patroller's model.
  Ref<Object> child;
  Ref<Object> fearEmo;

 private:
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  Routine TakeFright();
};
