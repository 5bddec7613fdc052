/*
 * Runs the small fish, from their release to their removal. botBehaveFish and fishSpawner both
 * depend on OpenMatches, which scales the movement of the one and ends the supply of the other.
 * PassingSchool clears a group away after its stay, and NPC swims between random points without
 * regard to any match.
 */
#include "minigames/sealife/fish.h"

#include "engine/motion/tween.h"
#include "engine/render/animator.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "minigames/contacts.h"
#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/reefbite/game_manager.h"
#include "minigames/side_view.h"

namespace Reefbite2 {
namespace {

int OpenMatches() {
  // The two conditions add up as 0 or 1 each, so the sum is 0, 1 or 2. Zero halts the fish.
  return (GameManager::Instance && !GameManager::Instance->isGameOver) +
         (GameManagerGF::Instance && !GameManagerGF::Instance->isGameOver);
}

}  // namespace

void botBehaveFish::Start() {
  AnimSpeedUp(5);
  direction = object.Forward();
  speed = currentSpeed;
  StartRoutine(Drift());
}

void botBehaveFish::AnimSpeedUp(int animationSpeed) {
  for (Animator* animator : object.GetAllInChildren<Animator>()) animator->speed = animationSpeed;
}

void botBehaveFish::Update() {
  object.Move((direction * speed + directionupDown * updowSpeed) * (Time::Delta() * OpenMatches()));
}

Routine botBehaveFish::Drift() {
  do {
    co_await Seconds(2);
    directionupDown = -directionupDown;
  } while (OpenMatches() > 0);
}

void botBehaveFish::OnTriggerEnter(Collider& other) {
  if (dirChangeActive && other.HasTag(Tag::WallReefbiteS)) StartRoutine(TurnBack());
}

Routine botBehaveFish::TurnBack() {
  // Further wall contacts are ignored until half a second after the turn, which gives the fish
  // time to get clear.
  dirChangeActive = false;
  co_await NextFrame();
  direction = -direction;
  object.SetRotation(Euler(SideView::Facing(direction)));
  co_await Seconds(0.5f);
  dirChangeActive = true;
}

Routine fishSpawner::Supply() {
  do {
    co_await Seconds(3);
    const Template& chunk = Random::Pick(fishChunk);
    // The matches are checked only after this, so one ending during the wait still gets a last
    // group.
    Instantiate(chunk, Random::Pick(positions)->Position(), kNoRotation, parent.Get());
  } while (OpenMatches() > 0);
}

void PassingSchool::Start() {
  constexpr float kFadeSeconds = 0.5f;
  CallAfter(staySeconds, [this] {
    for (Object* fish : object.Children()) tween::Scale(fish, 0.01f, kFadeSeconds);
    // The delay matches the shrinking, so the fish are gone from view before they are destroyed.
    object.Destroy(kFadeSeconds);
  });
}

void NPC::Start() {
  if (!isSmallFishEnabled) {
    object.SetActive(false);
    return;
  }
  SetDestination();
  // Starting on its destination makes the first Update count it as reached and choose another.
  object.SetPosition(destination);
}

void NPC::SetDestination() { destination = Random::InsideUnitSphere() * radius + Vec3(0, 0, 50); }

void NPC::Update() {
  const Vec3 toGo = destination - object.Position();
  reachedDestination = glm::length(toGo) < stopDistance;
  if (reachedDestination) {
    SetDestination();
    return;
  }
  object.SetRotation(RotateTowards(object.Rotation(), LookRotation(toGo), rotationSpeed * Time::Delta()));
  object.Move(object.Forward() * movementSpeed * Time::Delta());
}

}  // namespace Reefbite2
