/*
 * Moves sea creatures along their routes and handles what happens when the player meets them.
 * WpPatrol follows numbered waypoints, BackNForth shuttles between two points, and
 * MovementController turns at a limit on z. Panic sits on a child of a patroller: it removes the
 * parent's BackNForth and then drives the parent itself.
 */
#include "minigames/sealife/patrollers.h"

#include <fmt/format.h>

#include <limits>

#include "engine/motion/tween.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "minigames/contacts.h"
#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/gulpfin/player_controller_gf.h"

namespace Gulpfin {

void WpPatrol::Start() {
  IsMoving = true;
  CallAfter(2, [this] { PatrolNow(); });
}

Object* WpPatrol::Waypoint(int number) const { return FindByName(fmt::format("{}-{}", WaypointTag, number)); }

void WpPatrol::PatrolNow() {
  body = object.Get<Rigidbody>();
  float nearest = std::numeric_limits<float>::max();
  // The search stops at the first missing number, so the names must run from 0 without a gap. On
  // equal distances the lower number wins.
  for (int number = 0; Object* waypoint = Waypoint(number); ++number) {
    const float distance = glm::distance(waypoint->Position(), object.Position());
    if (distance >= nearest) continue;

    nearest = distance;
    CurrentWpNumber = number;
    StartingPoint = target = waypoint;
    TargetWpToGo = waypoint->name;
  }
}

void WpPatrol::Update() {
  // PatrolNow sets the body before any target, so checking the target also covers the body used
  // below.
  if (!IsMoving || !target) return;

  const Quat aim = LookRotation(target->Position() - object.Position());
  object.SetRotation(Slerp(object.Rotation(), aim, Time::Delta() * TurningSpeed));
  body->velocity = object.Forward() * MovementSpeed;
}

void WpPatrol::OnTriggerEnter(Collider& other) {
  if (other.HasTag(WaypointTag) && !WpReached) {
    WpReached = true;
    // After the last waypoint the round starts again: with 0 to 3 present, number 4 is not found
    // and 0 follows.
    CurrentWpNumber = Waypoint(CurrentWpNumber + 1) ? CurrentWpNumber + 1 : 0;
    // Without a target the patrol has not begun, and a waypoint touched early must not start it.
    if (target) target = Waypoint(CurrentWpNumber);
  } else if (other.HasTag(Tag::PlayerShark) && !EnemyShark && fishType == FishType::Single) {
    GameManagerGF::Instance->player->Attack();
    object.Destroy();
  }
}

void WpPatrol::OnTriggerExit(Collider& other) {
  if (other.HasTag(WaypointTag)) WpReached = false;
  if (!other.HasTag(Tag::PlayerBusSensor)) return;

  IsMoving = false;
  object.Destroy();
}

Routine BackNForth::Shuttle(Vec3 pointA) {
  while (true) {
    co_await Travel(pointA, pointB);
    tween::Rotate(object, {0, 0, 0}, 0.2f);
    co_await Travel(pointB, pointA);
    tween::Rotate(object, {0, 180, 0}, 0.2f);
  }
}

Routine BackNForth::Travel(Vec3 from, Vec3 to) {
  constexpr float kSeconds = 3;
  for (float progress = 0; progress < 1;) {
    // A leg takes three seconds at rate 1 and two at 1.5. The rate is read each frame, so a touch
    // speeds up the leg under way.
    progress += Time::Delta() / kSeconds * increaseRate;
    object.SetPosition(Lerp(from, to, progress));
    co_await NextFrame();
  }
}

void BackNForth::OnTriggerEnter(Collider& other) {
  if (other.HasTag(Tag::Player)) increaseRate = Random::Range(1.2f, 2.0f);
}

void MovementController::Update() {
  const Vec3 heading = track * direction;
  object.Move(heading * speed * Time::Delta());
  const float z = object.Position().z;
  // The sign test lets it turn only while heading outwards. With a limit of 20, it turns at 20.1
  // going out, and is left alone on the next frame though still past 20.
  if (std::abs(z) < destination || heading.z * z <= 0) return;

  direction = -direction;
  tween::Rotate(object, {0, z > 0 ? 180 : 0, 0}, 0.25f);
}

}  // namespace Gulpfin

void Panic::OnTriggerEnter(Collider& other) {
  if (flee || !other.HasTag(Tag::Player)) return;

  // The shuttle sets the parent's position outright each frame and would undo the flight.
  if (auto* patrol = object.Parent()->Get<Gulpfin::BackNForth>()) patrol->DestroyComponent();
  StartRoutine(TakeFright());
  flee = true;
}

void Panic::Update() {
  // The parent flees backwards along its own forward axis, which is why TakeFright turns the model
  // round.
  if (flee && child) object.Parent()->Move(-object.Parent()->Forward() * speed * Time::Delta());
}

Routine Panic::TakeFright() {
  co_await NextFrame();
  const bool isLevelWithTrack = std::abs(object.Parent()->Forward().x) < 1e-3f;
  if (child && isLevelWithTrack) tween::RotateLocal(child, {0, 180, 0}, 0.2f);
  object.Require<Collider>().SetEnabled(false);

  co_await Seconds(0.5f);
  fearEmo->SetActive(true);
  object.Require<AudioSource>().Play();
  co_await Seconds(1);
  object.Require<AudioSource>().Stop();
}
