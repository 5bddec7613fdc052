/*
 * Moves a diver or bird to and fro and makes it bolt from sharks. Pace reverses it at random
 * intervals, Update carries it along, and a shark's touch starts Bolt, which raises the speed for
 * two seconds. Both routines turn it through TurnBack, and Pace keeps running during a panic.
 */
#include "minigames/sealife/bot_behave.h"

#include "engine/motion/tween.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "minigames/contacts.h"
#include "minigames/reefbite/game_manager.h"
#include "minigames/reefbite/sound_manager.h"
#include "minigames/side_view.h"

namespace Reefbite2 {

void botBehave::Start() {
  direction = object.Forward();
  StartRoutine(Pace());
}

void botBehave::Update() {
  if (!GameManager::Instance->isGameOver) object.Move(direction * speed * Time::Delta());
}

Routine botBehave::Pace() {
  while (true) {
    co_await Seconds(Random::Range(2, 5));
    TurnBack();
  }
}

void botBehave::TurnBack() {
  direction = -direction;
  // The direction reverses at once, while the body takes 0.2 seconds to come round.
  tween::Rotate(object, SideView::Facing(direction), 0.2f);
}

void botBehave::OnTriggerEnter(Collider& other) {
  // A second shark during a panic neither restarts the two seconds nor repeats the cry.
  if (panic || !(other.HasTag(Tag::Player) || other.HasTag(Tag::Bot))) return;

  StartRoutine(Bolt());
  Cry();
}

Routine botBehave::Bolt() {
  panic = true;
  if (panicUi) panicUi->SetActive(true);
  speed = panicSpeed;
  TurnBack();

  co_await Seconds(2);
  panic = false;
  if (panicUi) panicUi->SetActive(false);
  speed = currentSpeed;
}

void botBehave::Cry() const {
  SoundManager& sound = *SoundManager::Instance;
  switch (type) {
    case botType::male:
      return sound.panicMaleSFX();
    case botType::female:
      return sound.panicFemaleSFX();
    case botType::scuba:
      return sound.PanicScubaSFX();
    case botType::bird:
      return sound.PanicBirdSFX();
  }
}

}  // namespace Reefbite2
