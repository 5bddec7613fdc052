/*
 * Moves prey and makes it flee. Contact with a wall or the player leads to Flip, which starts a
 * flight of four seconds and leaves Calm to end it; Update reads the state they set to choose pace
 * and direction. The panic marker hangs below the NPC and faces the camera while isPanicked is
 * set.
 */
#include "arena/prey/npc.h"

#include "arena/match/game_manager.h"
#include "arena/tags.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr float panicDelay = 4;
constexpr float kPanicPace = 2.5f;

}  // namespace

void NPC::Start() {
  // Multiplies the turn of an idle human: the sign picks the direction and 0 holds it still. At 1,
  // the default rotateSpeed gives 90 degrees a second.
  randomDirection = Random::Range(-1, 2);
  currentSpeed = normalSpeed;
}

void NPC::UpdateSMR(bool state) {
  for (auto* renderer : object.GetAllInChildren<SkinnedMeshRenderer>()) renderer->SetEnabled(state);
}

void NPC::Update() {
  if (!GameManager::Instance->IsMatchRunning()) return;

  if (type == VictimType::Idle) {
    object.Rotate({0, rotateSpeed * randomDirection * 360 * Time::Delta(), 0});
    return;
  }
  // The body of the police swimmer is turned by 90 degrees under its root, so its way ahead is the
  // root's right.
  const Vec3 ahead = type == VictimType::Police                     ? kRight
                     : type == VictimType::FatLady && isBackingAway ? -kForward
                                                                    : kForward;
  object.SetLocalPosition(object.LocalPosition() + object.LocalRotation() * ahead * (currentSpeed * Time::Delta()));
}

void NPC::OnTriggerEnter(Collider& other) {
  if (type == VictimType::Idle) return;
  if (other.HasTag(Tag::Wall)) Flip();
  if (isPanicked || !(other.HasTag(Tag::Player) || other.HasTag(Tag::PlayerShark))) return;

  isPanicked = true;
  if (PanicUI) PanicUI->SetActive(true);
  if (GameManager::Instance->IsAboveWater()) {
    SoundManager& sounds = *SoundManager::sharedInstance;
    const bool isWoman = type == VictimType::FatLady || type == VictimType::Swimmer_Female;
    sounds.PlaySFX(isWoman ? sounds.GetRandomFemalePanicSFX() : sounds.GetRandomPanicSFX());
  }
  // Does nothing if a wall has just turned it, so prey caught between the two does not turn back
  // into the wall.
  Flip();
}

void NPC::Flip() {
  // The flag stays set until Calm runs, so one flight has one turn and one Calm pending.
  if (std::exchange(flipped, true)) return;

  if (type != VictimType::FatLady) object.Rotate({0, 180, 0});
  if (PanicTrail) PanicTrail->SetActive(true);
  if (fastSwimAnim) fastSwimAnim->isPanicked = true;
  // Surfers have a trail and swimmers have fastSwimAnim, so a swimmer at 1.8 flees at 4.5; prey
  // with neither keeps its pace.
  if (PanicTrail || fastSwimAnim) currentSpeed = kPanicPace * normalSpeed;
  if (anim) anim->SetBool("isPaniced", true);
  isBackingAway = type == VictimType::FatLady;
  CallAfter(panicDelay, [this] { Calm(); });
}

void NPC::Calm() {
  if (PanicUI) {
    PanicUI->SetActive(false);
    isPanicked = false;
  }
  if (anim) anim->SetBool("isPaniced", false);
  isBackingAway = false;
  if (PanicTrail) PanicTrail->SetActive(false);
  if (fastSwimAnim) fastSwimAnim->isPanicked = false;
  currentSpeed = normalSpeed;
  flipped = false;
}

void PanicUI::OnCreate() {
  const std::array images{image1, image2, image3};
  Random::Pick(images)->SetActive(true);
  tween::Move(object, tween::Y, 2, 0.2f).SetEase(Ease::OutElastic);
}

void LookAtCamera::Update() {
  const Camera* camera = Camera::Main();
  if (camera && object.GetInParent<NPC>()->isPanicked) object.SetRotation(camera->object.Rotation());
}

void NPCMovement::Start() {
  movementSpeed = Random::Range(4, 7);
  ChooseDestination();
}

void NPCMovement::ChooseDestination() {
  // For a parent at the origin, (0.6, 0.64, 0.48) on the sphere becomes (120, 128, 96) and, with
  // the default clamp, ends as (0, 25, 96).
  destination = (object.Parent() ? object.Parent()->Position() : Vec3(0)) + 200.0f * Random::OnUnitSphere();
  destination.y = std::clamp(destination.y, -yClampValue, yClampValue);
  destination.x = 0;
}

void NPCMovement::Update() {
  const Vec3 way = destination - object.Position();
  // Tested before the turn, as a way of no length has no direction to look in.
  reachedDestination = glm::length(way) < stopDistance;
  if (!reachedDestination) {
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(way), rotationSpeed * Time::Delta()));
    object.Move(object.Forward() * movementSpeed * Time::Delta());
  }
  if (reachedDestination || object.Position().y >= yClampValue) ChooseDestination();
}
