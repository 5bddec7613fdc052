/*
 * Plays the two victory scenes, each as tweens and a routine that run side by side. The tweens
 * carry the shark's model and the camera up, while the routine waits for the leap and then calls
 * Celebrate for the slow motion, splash and confetti. TakeOverShark first frees both objects from
 * their usual control. The second scene goes on to DropCrown when its rise is complete.
 */
#include "engine/scene/time.h"
#include "minigames/reefbite/game_manager.h"
#include "minigames/reefbite/player_controller.h"
#include "minigames/reefbite/sound_manager.h"
#include "minigames/sharks/camera_followers.h"

namespace Reefbite2 {

// Drives `show` from 0 to 1 within a second; other triggers are ignored.
void LightAnimator::SetTrigger(std::string_view trigger) {
  if (trigger == "victory") tween::Value(*this, 0, 1, 1, show);
}

/// Answers the shark's model.
Object& GameManager::TakeOverShark() {
  // Both are switched off so that the tweens alone place the shark and the camera.
  player->SetEnabled(false);
  mainCam->object.Require<CameraFollowGF>().SetEnabled(false);
  return player->playerAnimator->object;
}

void GameManager::Celebrate(float timeScale) {
  const Vec3 shark = player->playerAnimator->object.Position();
  tween::LookAt(mainCam->object, shark, 0.2f);
  // The scale holds for the whole game until it is set again, so a caller must put it back to 1
  // after its wait.
  Time::SetScale(timeScale);
  player->playerAnimator->Play("atk");
  Instantiate(waterSplashFX).SetPosition(shark + Vec3(0, -10, -2));
  Instantiate(confettiFX).SetPosition(shark + Vec3(0, -10, -8));
}

void GameManager::VictoryCutscene() {
  StartRoutine(LeapInSlowMotion());
  Object& model = TakeOverShark();
  tween::Sequence(*this).Append(tween::Move(model, tween::Y, 40, 2)).Append(tween::Move(model, tween::Y, -20, 1.5f));
  // The look at the camera waits for this turn to end, since both set the model's rotation.
  tween::Rotate(model, {-90, 0, 10}, 1).OnComplete(*this, [this, &model] {
    tween::LookAt(model, mainCam->object.Position(), 0.3f);
  });
  tween::Move(mainCam->object, tween::Y, 40, 2);
}

Routine GameManager::LeapInSlowMotion() {
  co_await Seconds(1.2f);
  const auto zoom = [this](float degrees) { mainCam->fieldOfView = degrees; };
  // Two yoyo loops go in and back out: 60 degrees would narrow to 42 and return to 60, 0.35
  // seconds each way.
  tween::Value(*this, mainCam->fieldOfView, mainCam->fieldOfView - 18, 0.35f, zoom).SetLoops(2, Loop::Yoyo);
  tween::ShakeRotation(mainCam->object, Vec3(5), 1);
  Celebrate(0.4f);

  co_await Seconds(1);
  Time::SetScale(1);
}

void GameManager::VictoryCutsceneV2() {
  StartRoutine(LeapForTheCrown());
  Object& model = TakeOverShark();
  auto& body = player->object.Require<Rigidbody>();
  // Without gravity and forces, the body cannot pull the shark off the tweened path.
  body.usesGravity = false;
  body.isKinematic = true;

  tween::Move(model, tween::Z, model.Position().z + 1.5f, 1);
  // The turns take 3.35 seconds together and the rise only 2, so the shark is still turning as it
  // falls.
  tween::Sequence(*this)
      .Append(tween::Rotate(model, {-90, 0, 5}, 1))
      .Append(tween::Rotate(model, {45, 115, 5}, 0.35f))
      .Append(tween::Rotate(model, {75, 115, 3}, 1))
      .Append(tween::Rotate(model, {0, 115, 3}, 1));
  tween::Move(mainCam->object, tween::Y, 50, 2);
  tween::Move(model, tween::Y, 50, 2).OnComplete(*this, [this] { DropCrown(); });
}

void GameManager::DropCrown() {
  constexpr float kFallSeconds = 1.25f;
  Object& model = player->playerAnimator->object;
  // Placed from the model at the top of its rise: at y 50 the crown starts at 80. It then falls to
  // -5 while the shark falls to -10, so the gap of 30 closes to 5 as both land.
  Object& crown = Instantiate(crownObject).SetPosition(model.Position() + Vec3(2, 30, 0.5f));
  // The crown's first child must carry a ParticleSystem, which plays on landing.
  tween::Move(crown, tween::Y, -5, kFallSeconds).OnComplete(*this, [&crown] {
    crown.Child(0).Require<ParticleSystem>().Play();
  });

  tween::Move(mainCam->object, tween::Y, -10, kFallSeconds);
  tween::Move(model, tween::Y, -10, kFallSeconds).OnComplete(*this, [this] {
    tween::Value(*this, mainCam->fieldOfView, 45, 0.5f, [this](float degrees) { mainCam->fieldOfView = degrees; });
  });
}

Routine GameManager::LeapForTheCrown() {
  co_await Seconds(1.1f);
  Celebrate(0.5f);
  dirLight->SetTrigger("victory");
  sky->SetTrigger("victory");
  SoundManager::Instance->PlaySFX(SoundManager::Instance->victoryBreachSFX);

  co_await Seconds(0.75f);
  Time::SetScale(1);
  co_await Seconds(0.5f);
  bubbleFXMax->SetActive(true);
  co_await Seconds(6);
  bubbleFXMax->SetActive(false);
}

}  // namespace Reefbite2
