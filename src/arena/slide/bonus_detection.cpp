/*
 * Stages the lady's landing when she touches a finish box in flight. The box blinks, the camera
 * moves and she stands up, all side by side on their own timers. The collsion flag, true only for
 * the top box, adds the chest, the switch to the second camera and the turning in Update.
 */
#include "arena/slide/bonus_detection.h"

#include "arena/match/game_manager.h"
#include "arena/slide/fat_lady_fly.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "services/haptics/haptic_controller.h"
#include "shell/sound/sound_manager.h"

void BonusDetection::OnTriggerEnter(Collider& other) {
  if (!other.HasTag("finish") || !ft->isFlying) return;

  confetti->SetActive(true);
  timer->SetActive(false);
  ft->Land();
  SoundManager::sharedInstance->PlaySFX(SoundManager::sharedInstance->rewardProgressDone);
  StartRoutine(Blink(ft->finishBoxs[ft->landing->box]->Parent()));
  MoveCamera();

  // MoveCamera has already been called, but its callback reads this flag only when the two-second
  // move ends.
  collsion = ft->landing == kTopBox;
  if (collsion) CallAfter(1, [this] { OpenChest(); });
  Object& body = object.Child(0);
  body.SetLocalPosition({0, collsion ? -0.5f : ft->landing == kSecondTopBox ? -1.8f : 0, 0});
  Marlo::HapticController::PlayFatLadyLandHaptic();
  tween::RotateTo(body, kNoRotation, 0.2f);
  StartRoutine(StandUp());
}

void BonusDetection::MoveCamera() {
  Object& cam = GameManager::Instance->gameCamera->object;
  const Vec3 way = ft->landing == kLastBox        ? Vec3(0, 0, -25)
                   : ft->landing == kThirdBox     ? Vec3(0, 0, -20)
                   : ft->landing == kSecondTopBox ? Vec3(0, -5, 0)
                                                  : Vec3(0, 5, 15);
  tween::Move(cam, cam.Position() + way, 2).OnComplete(*this, [this, &cam] {
    // On other boxes the game camera stays where the move left it.
    if (!collsion) return;
    cam.SetActive(false);
    cams->SetActive(true);
    cams->SetParent(rotator.Get());
  });
}

Routine BonusDetection::Blink(Ref<Object> box) {
  for (int blink = 0; blink < 3; ++blink) {
    co_await Seconds(0.3f);
    // The colours run end, start, end, so the box is left in endColor.
    box->Require<MeshRenderer>().material.SetColor("_EmissionColor", blink % 2 ? startColor : endColor);
  }
}

Routine BonusDetection::StandUp() {
  co_await Seconds(0.5f);

  ft->anim->Loop("stand");
  tween::RotateLocal(character, {-175.85f, -86.95599f, 178.958f}, 0.1f).OnComplete(*this, [this] {
    character->SetLocalRotation(Euler(-180, 0, 180));
  });
  co_await Seconds(1);

  // Shown 1.5 seconds after landing, with the text filled in first so that no old text appears.
  signBoard->GetInChildren<Text>()->text = fmt::format("+{}", ft->bonusCoins);
  signBoard->SetActive(true);
}

void BonusDetection::OpenChest() {
  SoundManager::sharedInstance->PlaySFX(Resources::LoadSound("Sounds/Keys/rewardBoxOpenSFX"));
  // The lid starts a second after landing and the spark follows half a second later, both before
  // the cameras switch.
  tween::RotateBy(chest, {-96, 0, 0}, 0.5f).OnComplete(*this, [this] { chestSpark->SetActive(true); });
}

void BonusDetection::Update() {
  if (collsion) rotator->Rotate({0, 0.5f, 0});
}
