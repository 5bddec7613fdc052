/*
 * Runs a bather through swimming, panic, flight to the beach and being eaten. Update moves it by
 * currentSpeed, which Panic raises and later restores, while an idle one only spins on the spot.
 * OnTriggerEnter decides by tag what a contact means and starts the matching reaction. Start needs
 * Reefbite's GameManager to be in place, as it takes the player from there.
 */
#include "minigames/sealife/victim.h"

#include "engine/motion/tween.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "minigames/contacts.h"
#include "minigames/reefbite/game_manager.h"
#include "minigames/reefbite/player_controller.h"

namespace Gulpfin {
namespace {

constexpr float kChanceOfPanicAshore = 0.7f;

}  // namespace

void NPC::Start() {
  player = Reefbite2::GameManager::Instance->player;
  randomDirection = Random::Value() > 0.5f ? 1 : -1;
  currentSpeed = normalSpeed;
  // The panic speed is derived here, so a value set beforehand is overwritten.
  panicSpeed = 2 * normalSpeed;
  if (type == VictimType::Idle) StartRoutine(Laze());
}

Routine NPC::Laze() {
  while (true) {
    const float delay = Random::Range(2.0f, 5.0f);
    anim->SetBool("Swim", Random::Value() >= 0.5f);
    co_await Seconds(delay);
    anim->SetBool("Swim", Random::Value() <= 0.5f);
    co_await Seconds(delay);
  }
}

void NPC::Update() {
  if (type == VictimType::Idle) {
    // A quarter turn a second at the default rotateSpeed: 0.25 * 360 gives 90 degrees.
    object.Rotate({0, rotateSpeed * 360 * randomDirection * Time::Delta(), 0});
    return;
  }
  object.Move((type == VictimType::Police ? object.Right() : object.Forward()) * currentSpeed * Time::Delta());
}

void NPC::OnTriggerEnter(Collider& other) {
  const bool isFleeing = type == VictimType::Swimmer_Fleeing;
  if (other.HasTag(Tag::Wall)) {
    // The exchange marks the turn as it tests for it, so later wall contacts do nothing until
    // Panic clears the mark.
    if (!isFleeing && !std::exchange(flipped, true)) TurnBack();
  } else if (other.HasTag(Tag::Player) || other.HasTag(Tag::Bot) || other.HasTag(Tag::BotShark)) {
    if (isFleeing || type == VictimType::Police || isPanicked) return;
    isPanicked = true;
    StartRoutine(Panic());
    TurnBack();
  } else if (other.HasTag(Tag::PlayerShark) && !isDead) {
    BeBitten();
  } else if (other.HasTag(Tag::Beach) && isFleeing && !flee) {
    ReachBeach();
  }
}

void NPC::BeBitten() {
  player->Attack();
  if (HasTag(Tag::NPCBall)) {
    ball->SetActive(false);
    anim->SetBool("swim", true);
    // The tag changes a second later, so further bites within that second still find the ball's
    // tag and do not kill.
    CallAfter(1, [this] { object.tag = Tag::NPC; });
    return;
  }
  // Marks it before the destruction, so another contact cannot have it eaten twice.
  isDead = true;
  object.Destroy();
}

void NPC::ReachBeach() {
  flee = true;
  anim->SetBool("Flee", true);
  // A draw above 0.7 ends it here, so about seven in ten go on to panic.
  if (Random::Value() > kChanceOfPanicAshore || isPanicked) return;

  isPanicked = true;
  if (PanicUI) PanicUI->object.SetLocalPosition(PanicUI->object.LocalPosition() + kUp * 2.0f);
  object.SetLocalPosition(object.LocalPosition() + kUp * 0.5f);
  StartRoutine(Panic());
}

Routine NPC::Panic() {
  ShowPanic();
  currentSpeed = panicSpeed;
  co_await Seconds(2.5f);
  EndPanic();
  currentSpeed = normalSpeed;

  if (type == VictimType::Swimmer_Fleeing) {
    flee = false;
    isPanicked = true;
    // A swimmer that has fled stops here instead of going back to its normal speed.
    currentSpeed = 0;
    object.SetRotation(Euler(0, 180, 0));
    anim->SetBool("Help", true);
    if (Random::Value() <= kChanceOfPanicAshore) {
      ShowPanic();
      co_await Seconds(1);
      EndPanic();
    }
  }
  flipped = false;
}

void NPC::ShowPanic() {
  if (!PanicUI) return;

  Object& icon = PanicUI->object;
  icon.SetActive(true);
  tween::Sequence(*this)
      .Append(tween::PunchScale(icon, 0.5f, 0.2f, 7, 0.5f))
      .Append(tween::PunchScale(icon, 0.25f, 0.3f, 2, 0.25f));
  if (type == VictimType::Idle) anim->SetBool("Help", true);
}

void NPC::EndPanic() {
  if (!PanicUI) return;

  tween::Value(*this, 1, 0, 0.25f, [this](float alpha) { PanicUI->color.a = alpha; }).OnComplete(*this, [this] {
    // The fade leaves the icon transparent, so its alpha is restored once it is hidden.
    PanicUI->color.a = 1;
    PanicUI->object.SetActive(false);
    PanicUI->sprite = nullptr;
    PanicUI->SetEnabled(false);
  });
  if (type == VictimType::Idle) anim->SetBool("Help", false);
  isPanicked = false;
}

}  // namespace Gulpfin
