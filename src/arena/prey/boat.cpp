/*
 * Drives a boat, shows its health and sinks it. A ram just lowers boatHealth; the next Update
 * redraws the bar and calls Sink once nothing is left, so the methods that take damage need not
 * check for zero.
 */
#include "arena/prey/boat.h"

#include "arena/match/game_manager.h"
#include "arena/tags.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "shell/kit/theme.h"
#include "shell/sound/sound_manager.h"

void Boat::Update() {
  boatLifeBar->fillAmount = static_cast<float>(boatHealth) / MaxHealth();
  if (boatHealth <= 2) boatLifeBar->color = boatHealth == 2 ? theme::kCoins : theme::kDanger;

  if (boatHealth <= 0) {
    Sink();
    return;
  }
  // BuildBoat turns the police hull by 90 degrees under its root, so that boat travels along the
  // root's right.
  object.Move((IsSmall() ? object.Forward() : object.Right()) * speed * Time::Delta());
}

void Boat::OnTriggerEnter(Collider& other) {
  if (other.HasTag(Tag::Wall) && !std::exchange(flipped, true)) object.Rotate({0, 180, 0});
}

void Boat::TakeBump(float degrees) {
  --boatHealth;
  tween::PunchRotation(object, {0, 0, degrees}, 1, 5);
}

void Boat::TakeDash() { boatHealth = IsSmall() ? 1 : boatHealth - 2; }

void Boat::Rock() {
  IsSmall() ? tween::PunchRotation(object, {0, 0, 20}, 1, 5) : tween::PunchRotation(object, {0, 1.5f, 0}, 0.5f, 1);
}

Routine Boat::SplashFXRoutine() {
  splashFX->SetActive(true);
  co_await Seconds(1);
  splashFX->SetActive(false);
}

void Boat::Sink() {
  object.SetActive(false);
  object.Destroy(3);
  Instantiate(IsSmall() ? wreckedSmallBoat : wreckedPoliceBoat, object.Position(), object.Rotation()).Destroy(5);
  Instantiate(dropSplashFX, swimmer1Position->Position(), kNoRotation).Destroy(2);
  SoundManager::sharedInstance->PlaySFX(SoundManager::Clip("Splash"));
  if (!IsSmall()) return;

  Object* container = GameManager::Instance->NPCContainer.Get();
  // BuildBoat puts swimmer1Position 0.75 up, where the splash appears; taking that off starts both
  // swimmers level with the boat's origin. They face opposite ways.
  Instantiate(swimmer1, swimmer1Position->Position() - 0.75f * kUp, object.Rotation() * Euler(0, -90, 0), container);
  Instantiate(swimmer2, swimmer2Position->Position(), object.Rotation() * Euler(0, 90, 0), container);
}
