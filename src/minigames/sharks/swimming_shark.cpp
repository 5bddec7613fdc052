/*
 * Moves the player's shark each frame through swimming, a leap, and a fall that ends under water.
 * The flags `jumping`, `falling` and `controlActive` choose what Update runs: TakeOff starts the
 * leap, reaching `jumpUpLimit` turns it into a fall, and PlayerOntheSurfaceOfWater gives control
 * back. Heading and somersaults turn the object itself, while Roll turns its second child, so the
 * model can be kept upright apart from the heading. Shock and death work on the same objects, and
 * death stops Update altogether.
 */
#include "minigames/sharks/swimming_shark.h"

#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "minigames/sharks/hurt.h"
#include "minigames/side_view.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr SideView::Limits kLimits{.bottom = -45, .top = 28, .reach = 149};
constexpr float kCruiseFactor = 5;
constexpr float kLeapHeight = 12;
constexpr float kShockedSpeed = 0.2f;
constexpr float kRecoveredSpeed = 1.25f;

}  // namespace

void SwimmingShark::Update() {
  if (isDead) return;

  if (jumping) PlayerJump();
  if (falling) PlayerFalling();
  if (!jumping) PlayerOntheSurfaceOfWater();

  if (controlActive && !jumping) {
    if (IsMatchOver()) return;
    Swim();
  }

  if (object.Position().y >= jumpUpLimit) {
    jumping = false;
    falling = true;
    OnJumpTop();
  }
}

void SwimmingShark::Swim() {
  if (Input::WasPressed()) {
    mouseStartPos = Input::Position();
    if (!std::exchange(started, true)) OnFirstTouch();
  }

  // Without `cruisesUntouched`, a shark that isn't held stays put, and a hold counts only once a
  // press has been seen here.
  if (!Input::IsHeld() || !(started || manner.cruisesUntouched)) {
    if (manner.cruisesUntouched) Cruise();
    return;
  }

  KeepInside();
  // With the default limit of 150, a pointer 149 pixels from where the press began cruises, and
  // one at 150 steers.
  const float currentDragDistance = glm::distance(Input::Position(), mouseStartPos);
  if (currentDragDistance < maxDragDistance) {
    Cruise();
  } else if (fj) {
    Steer();
  }
}

// Swims along the nose: the default `speed` of 0.7 gives 0.7 * 5 = 3.5 units a second.
void SwimmingShark::Cruise() {
  // A somersault cut short can leave the nose pointing out of the plane.
  object.Move(object.Forward() * Vec3(0, 1, 1) * speed * kCruiseFactor * Time::Delta());
  KeepInside();
}

void SwimmingShark::Steer() {
  zMovement = fj->Horizontal();
  yMovement = fj->Vertical();
  object.Move(Vec3(0, yMovement, zMovement) * joySpeed * Time::Delta());

  // A somersault still running would turn the object away from the heading set next.
  somersault.Kill();
  object.SetRotation(Euler(SideView::Pitch(yMovement, zMovement), 0, 0));
  // Straight up or down keeps the last roll, so the model doesn't turn over for want of a side.
  if (zMovement != 0) Roll(zMovement > 0 ? 0 : 180, manner.rollSeconds);
}

void SwimmingShark::KeepInside() { object.SetPosition(kLimits.Clamp(object.Position())); }

void SwimmingShark::Roll(float degrees, float seconds) {
  // Steer asks for a roll every frame. Only a new target starts a tween, as restarting it each
  // time would hold it back.
  if (std::exchange(rollTarget, degrees) == degrees) return;

  roll.Kill();
  roll = tween::RotateLocal(object.Child(1), {0, 0, degrees}, seconds);
}

void SwimmingShark::Flip() {
  // Set for the half second of the turn and half a second after it, during which further calls do
  // nothing.
  if (std::exchange(isFlipping, true)) return;

  Roll(0, 0.5f);
  tween::RotateTo(object, kNoRotation, 0.5f).OnComplete(*this, [this] { CallAfter(0.5f, [this] { ResetInput(); }); });
}

bool SwimmingShark::TakeOff() {
  if (std::exchange(played, true)) return false;

  // A take-off at a height of 27 turns into a fall at 39 and sets the lower limit to 26.5.
  jumpUpLimit = object.Position().y + kLeapHeight;
  jumpDownLimit = object.Position().y - 0.5f;
  controlActive = false;
  jumping = true;

  somersault.Kill();
  if (LeapSide() != 0) somersault = tween::Rotate(object, LeapSide() > 0 ? Vec3(180, 180, 170) : Vec3(-180, 0, 10), 1);
  return true;
}

// A `zMovement` of exactly 0 leaps to the left; one between 0 and 0.1, such as 0.05, goes straight
// up without a somersault.
float SwimmingShark::LeapSide() const {
  if (zMovement >= 0.1f) return 1;
  return zMovement <= 0 ? -1 : 0;
}

void SwimmingShark::PlayerJump() { object.Move(Vec3(0, 1, 0.25f * LeapSide()) * joySpeed * Time::Delta()); }

void SwimmingShark::PlayerFalling() {
  object.Move(Vec3(0, -manner.fallRate, 0.2f * LeapSide()) * joySpeed * Time::Delta());
}

void SwimmingShark::PlayerOntheSurfaceOfWater() {
  const float height = object.Position().y;
  if (height < jumpDownLimit) played = false;
  // Half a unit under a take-off high in the leap zone would still be in it, and above the waves: the fall goes on
  // until the shark is back under water, so that the next rise into the zone leaps again.
  if (height < std::min(jumpDownLimit, SideView::kUnderWater) && !std::exchange(controlActive, true)) {
    falling = false;
    OnLanded();
  }
  // Comes after the landing check, which may just have set `controlActive`, so the frame of the
  // landing isn't reported as nearing.
  if (height < jumpDownLimit + 1 && !controlActive) OnNearingWater();
}

void SwimmingShark::Shock() {
  StartRoutine(ShockFlicker());
  PlaySound(SoundManager::Clip("Shock"));
  electricFX->SetActive(true);
  // Cruising drops to 0.2 * 5 = 1 unit a second, and after two seconds goes to 6.25, whatever it
  // was before. Steering goes by `joySpeed` and isn't slowed.
  speed = kShockedSpeed;
  CallAfter(2, [this] {
    electricFX->SetActive(false);
    speed = kRecoveredSpeed;
  });
}

Routine SwimmingShark::ShockFlicker() {
  // Held here so that the animator switched off is the one switched on again, even if the field
  // changes during the flicker.
  const Ref<Animator> frozen = playerAnimator;
  frozen->SetEnabled(false);
  co_await Flicker("smsmsmmsms");
  frozen->SetEnabled(true);
}

Routine SwimmingShark::Flicker(std::string_view steps) {
  for (const char step : steps) {
    mainplayerObj->SetActive(step == 'm');
    skeleton->SetActive(step == 's');
    co_await Seconds(manner.flickerSeconds);
  }
  mainplayerObj->SetActive(true);
  skeleton->SetActive(false);
}

Tween SwimmingShark::TurnBellyUp(float seconds) {
  isDead = true;
  for (Collider* collider : object.GetAllInChildren<Collider>()) collider->SetEnabled(false);
  WearHitMaterial(*playerRenderer, hitMaterial);
  playerAnimator->Play("die", true);

  // Must come before the turn below is started, or that would be ended too.
  tween::KillAll(object);
  // The model has to be back at 0: a roll of 180 and the object's own half turn would add up to
  // upright.
  Roll(0, seconds);
  return tween::RotateTo(object, Euler(0, 0, 180), seconds);
}
