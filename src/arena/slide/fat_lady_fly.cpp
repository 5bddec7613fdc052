/*
 * Plays the closing leap, in which a tap meter decides how far the lady flies and what bonus that
 * pays. Update polls the shared flags and starts TakeOff, which freezes the meter and, half a
 * second later, runs Fly to choose the landing from it. From then on the camera follows her, and
 * she tumbles until Land is called.
 */
#include "arena/slide/fat_lady_fly.h"

#include "arena/hud/game_panel.h"
#include "arena/match/game_manager.h"
#include "arena/sharks/player_canvas.h"
#include "arena/sharks/player_controller.h"
#include "arena/slide/timer_slider.h"
#include "data/player/resources_data.h"
#include "engine/ui/canvas.h"
#include "services/analytics/firebase_manager.h"
#include "services/haptics/haptic_controller.h"
#include "shell/creatures/skinned_mesh_flare_deformer.h"
#include "shell/effects/effects.h"
#include "shell/sound/sound_manager.h"

void FatLadyFly::Update() {
  const GameManager& game = *GameManager::Instance;
  const PlayerController& shark = game.PlayerShark();
  // TakeOff sets pause, so it runs once, and the prompt below stays off from this very frame.
  if (shark.enableJUmpMechanics && !pause) TakeOff();
  if (game.canJump && !pause && shark.enableTap) {
    slider->SetActive(true);
    tapfast->SetActive(true);
    // The camera draws back to watch the slide, as in every closing scene, and leaves the shark's plate behind.
    shark.playerCanvas->object.SetActive(false);
  }

  Object& camera = game.gameCamera->object;
  if (isWatched) tween::LookAt(camera, object.Position(), 0.1f);
  if (!isFlying) return;
  // The push starts anew each frame from where the camera now stands and looks; unkilled, the old
  // ones would pile up.
  cameraPush.Kill();
  cameraPush = tween::Move(camera, camera.Position() + camera.Forward() * 15.0f, 1.5f);
  object.Child(0).Rotate({4, 0.5f, 0});
}

void FatLadyFly::TakeOff() {
  GameManager& game = *GameManager::Instance;
  PlayerController& shark = game.PlayerShark();
  Marlo::LogEvent("gae_JumpTap");
  pause = true;
  // Without turn, as with pause, TimerSlider::Update stands still, so Fly reads the fill of this
  // moment.
  shark.enableTap = shark.camEnabled = game.canJump = GamePanel::sharedInstance->turn = false;
  tapfast->SetActive(false);
  // Frozen, the meter stays on to be read, but it leaves the screen with "TAP FAST!".
  tween::Fade(slider->Get<CanvasGroup>(), 0, 0.25f);
  shark.playerCanvas->object.SetActive(false);
  Marlo::HapticController::PlayFatLadyJumpStartHaptic();

  CallAfter(goUpTime,
            [&camera = game.gameCamera->object] { tween::Move(camera, tween::Y, camera.Position().y + 20, 1); });
  CallAfter(0.5f, [this] {
    Fly();
    GetCamAngels();
  });
}

void FatLadyFly::Fly() {
  PlayerController& shark = GameManager::Instance->PlayerShark();
  fx::Play(fx::Splash(), shark.object.Position(), 2.6f);
  // Its leap done, the shark dives out of the float and out of the picture.
  tween::Move(shark.object, tween::Y, shark.object.Position().y - 9, 1.2f)
      .SetEase(Ease::InQuad)
      .OnComplete(*this, [&shark] { shark.visuals->SetActive(false); });
  SoundManager& sounds = *SoundManager::sharedInstance;
  sounds.PlaySFX(SoundManager::Clip("Splash"));
  // At a fill of 0.7, a Multiplier of 0.65 gives kThirdBox and 0.9 gives kSecondTopBox. Without
  // skd such a fill gives no landing: the shark still dives, but no coins are paid.
  landing = ChooseLanding(ts->img->fillAmount, shark.skd ? std::optional(shark.skd->Multiplier) : std::nullopt);
  if (!landing) return;

  anim->Loop("fly");
  isFlying = true;
  sounds.PlaySFX(sounds.GetRandomFemalePanicSFX());
  // 15 kills at a factor of 1.7 make 25.5, cut to 25, so the bonus is 10.
  bonusCoins = landing->BonusCoins(shark.humanKillCount);
  ResourcesData::sharedManager().AddResource(ResourceIndex::coinsIndex, bonusCoins, true);
  shark.matchCoins += bonusCoins;
  SignOf(*landing)->SetActive(true);
  tween::Jump(object, finishBoxs[landing->box]->Position() + kUp * landing->height, 30, 1, 2.5f);
}

Ref<Object>& FatLadyFly::SignOf(const Landing& box) {
  return box == kLastBox        ? firstSignBoard
         : box == kThirdBox     ? secondSignBoard
         : box == kSecondTopBox ? thirdSignBoard
                                : forthSignBoard;
}

// isFlying must fall as well, or the next Update would start the push again.
void FatLadyFly::Land() {
  isFlying = false;
  cameraPush.Kill();
}
