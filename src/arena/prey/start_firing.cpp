/*
 * Runs a shooter that launches one missile when the player's shark enters its zone, and the
 * missile itself. Entering starts the Shoot routine, which keeps canShoot false through both its
 * waits, so another entry before it ends starts nothing. The missile then steers by itself until
 * its timer bursts it.
 */
#include "arena/prey/start_firing.h"

#include "arena/match/game_manager.h"
#include "arena/sharks/camera_controller.h"
#include "arena/tags.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/scene/time.h"
#include "shell/sound/sound_manager.h"

void StartFiring::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(Tag::PlayerShark)) return;

  target = other.object;
  if (canShoot && !GameManager::Instance->isGameOver) StartRoutine(Shoot());
}

void StartFiring::OnTriggerExit(Collider& other) {
  if (other.HasTag(Tag::PlayerShark)) Face(*CurrentPos);
}

void StartFiring::Face(const Object& aim) {
  // The aim's height is replaced by the figure's own, so that it turns without tilting.
  Police->LookAt({aim.Position().x, Police->Position().y, aim.Position().z});
}

Routine StartFiring::Shoot() {
  Face(*target);
  canShoot = false;
  co_await Seconds(0.5f);

  Police->GetInChildren<Animator>()->Play("fire");
  SoundManager::sharedInstance->PlaySFX(SoundManager::Clip("MissileLaunch"));
  RocketInstance = Instantiate(BulletPrefab, BulletPoint->Position(), BulletPoint->Rotation());
  co_await Seconds(4.5f);

  canShoot = true;
}

void Bullet::OnCreate() {
  target = FindWithTag(Tag::PlayerShark);
  CallAfter(2, [this] { Burst(); });
}

void Bullet::Update() {
  if (!target) return;

  object.LookAt(target->Position());
  object.SetPosition(MoveTowards(object.Position(), target->Position(), moveSpeed * Time::Delta()));
}

void Bullet::Burst() {
  object.Destroy(0.2f);
  // An inactive missile is still destroyed, but without a blast.
  if (!object.IsActive()) return;

  mesh->SetActive(false);
  Blast();
}

void Bullet::Blast() {
  // Detached first, or it would go with the missile when Burst's 0.2 seconds are over.
  BlastFX->SetParent(nullptr);
  BlastFX->SetActive(true);
  BlastFX->Destroy(1);
  CameraController::Instance->BlastShake();
  SoundManager::sharedInstance->PlaySFX(SoundManager::Clip("MissileBlast"));
}
