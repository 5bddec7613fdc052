/*
 * Drives the player's shark through a match: contacts become meals, meals become growth and
 * evolution, and the match ends in a win or a loss. Each fish raises two counters, count for the
 * whole match and foodCount for the next evolution, and onScoreUpdate carries the first to the
 * listening bars. A win comes from the clock running out or from FinalSequence after the last
 * model, a loss from Die by way of Defeat.
 */
#include "minigames/gulpfin/player_controller_gf.h"

#include <fmt/format.h>

#include "engine/motion/camera_shake.h"
#include "engine/render/camera.h"
#include "minigames/contacts.h"
#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/gulpfin/player.h"
#include "minigames/gulpfin/player_info.h"
#include "minigames/gulpfin/player_ui.h"
#include "minigames/gulpfin/sound_manager_gf.h"
#include "minigames/gulpfin/time_counter.h"
#include "minigames/sharks/camera_followers.h"
#include "services/haptics/haptic_controller.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/effects/effects.h"

using namespace Gulpfin;

namespace {

constexpr float kFullScale = 2;
constexpr int kTimeBonus = 5;

SoundManagerGF& Sound() { return *SoundManagerGF::Instance; }
Object& Eye() { return Ref<Camera>(Camera::Main())->object; }
void Bleed(const Object& prey) { fx::Play(AnimPreFabsList::Instance->NPCKillBloodFxPrefab, prey.Position()); }

}  // namespace

PlayerControllerGF::PlayerControllerGF()
    : SwimmingShark({.rollSeconds = 0.75f, .flickerSeconds = 0.13f, .fallRate = 0, .cruisesUntouched = false}) {}

void PlayerControllerGF::Start() {
  effects = object.Require<PlayerEffects>();
  hud = object.Require<PlayerUI>();
  // Wear moves eatFx, so effects must be set before it.
  Wear(*sharks.at(0));

  // Outlasting the clock wins, whatever the level reached.
  Listen(timeCounter->onTimerEnd, [] {
    Sound().PlayVictorySFX();
    GameManagerGF::Instance->GameOver(ResultType::Win);
  });
  Listen(timeCounter->onWarningTimeStop, [] { Sound().StopSFX(); });
}

bool PlayerControllerGF::IsMatchOver() const { return GameManagerGF::Instance->isGameOver; }

void PlayerControllerGF::OnFirstTouch() {
  Sound().PlaySFX(Sound().PlayButton);
  GameManagerGF::Instance->StartGame();
  hud->StartGame();
}

// From the top of the jump the physics engine moves the body, until OnLanded makes it kinematic
// again.
void PlayerControllerGF::OnJumpTop() { Body().isKinematic = false; }

void PlayerControllerGF::OnLanded() {
  Body().isKinematic = true;
  Body().Sleep();
}

void PlayerControllerGF::OnTriggerEnter(Collider& other) {
  // Stands before the guard, so that walls turn the shark even while no match is running.
  if (other.HasTag(Tag::Wall)) Flip();
  if (!started || isDead || !GameManagerGF::Instance->IsMatchRunning()) return;

  if (other.HasTag(Tag::Jump) && TakeOff()) {
    Sound().PlayPlayerSplashSFX();
    effects->jumpFx->Play();
  }
  if (IsFresh(other, Tag::SmallFish)) EatFish(other.object);
  if (IsFresh(other, Tag::Jelly)) EatJelly(other.object);
  if (IsFresh(other, Tag::Timer)) EatTimer(other.object);
}

void PlayerControllerGF::OnTriggerStay(Collider& other) {
  // Repeated while the contact lasts, so that leaving one of two overlapping zones does not keep
  // the child visible: the other zone hides it again.
  if (other.HasTag(Tag::DisableBubble)) Eye().Child(1).SetActive(false);
}

void PlayerControllerGF::OnTriggerExit(Collider& other) {
  if (other.HasTag(Tag::DisableBubble)) Eye().Child(1).SetActive(true);
}

void PlayerControllerGF::Attack() {
  playerAnimator->SetTrigger("Attack");
  effects->eatFx->Play();
  Sound().PlaySFX(Sound().GetRandomAttackSFX());
}

void PlayerControllerGF::EatFish(Object& fish) {
  Attack();
  hud->PopScoreText(fish.Position());
  hud->UpdateCoinText(++count);
  RefreshScale();
  Bleed(fish);
  fish.Destroy();

  ++foodCount;
  // Must come before CheckForEvolve. On the 30th fish the evolve bar still reads a goal of 30 and
  // wraps to empty; after the evolution it would read 35 and stay at 30/35.
  onScoreUpdate.emit(count);
  CheckForEvolve();
  object.Require<PlayerInfo>().fishCount = count;
}

// A jelly feeds neither counter and does not grow the shark.
void PlayerControllerGF::EatJelly(Object& jelly) {
  Marlo::HapticController::PlayHitJellyFishHaptic();
  Shock();
  Bleed(jelly);
  Attack();
  jelly.Destroy();
  Eye().Require<CameraShake>().ShakeOnce(2, 3, 0, 0.5f);
}

void PlayerControllerGF::EatTimer(Object& timer) {
  Sound().PlaySFX(Sound().powerClock);
  Attack();
  hud->PopText(timer.Position(), fmt::format("Time +{}", kTimeBonus), Rgb(0xFFEB04));
  timeCounter->IncreaseTime(kTimeBonus);
  timer.Destroy();
}

void PlayerControllerGF::RefreshScale() {
  // Five steps of 0.2 may fall a rounding error short.
  if (scale >= kFullScale - 1e-3f) {
    scale = kFullScale;
    return;
  }
  GrowTo(std::min(scale + scaleMultiplier, kFullScale), 0.5f, 0.5f);
}

void PlayerControllerGF::GrowTo(float newScale, float seconds, float widerView) {
  // Set at once, not when the tween ends, so that a second fish within the half second adds to the
  // size aimed at and not to the size shown.
  scale = newScale;
  tween::Scale(visual, scale, seconds).OnComplete(*this, [widerView] { Camera::Main()->fieldOfView += widerView; });
}

void PlayerControllerGF::Wear(Shark& shark) {
  // Empty on the first call, from Start.
  if (currentSahrk) currentSahrk->object.SetActive(false);
  currentSahrk = shark;
  shark.object.SetActive(true);
  // Both references must follow the visible model, since bites are triggered on this animator and
  // damage flashes this renderer.
  playerRenderer = shark.playerRenderer;
  playerAnimator = shark.animator;
  effects->eatFx->object.SetLocalPosition(shark.eatColliderPos);
}

void PlayerControllerGF::CheckForEvolve() {
  // Equality is enough because foodCount rises by one and is tested after each fish. Levels count
  // from 1 and sharks from 0, so sharks.at(level) is the next model, and none is left once level
  // equals the size.
  if (foodCount == numberOfFishToEvolve && level < std::ssize(sharks)) Evolve();
}

void PlayerControllerGF::Evolve() {
  Wear(*sharks.at(level));
  if (scale < 1) GrowTo(1, 0.25f, level <= 2 ? 0.5f : 5);
  foodCount = 0;

  Eye().Require<CameraShake>().ShakeOnce(3, 3, 0.15f, 0.35f);
  for (const auto& effect : {effects->evolveFx01, effects->evolveFx02, effects->waterDropFx}) effect->Play();
  Sound().PlayEvolveSFX();
  playerAnimator->SetTrigger("Attack");

  speed += 0.5f;
  // With the default goal of 30 the next ones are 35 and 40, so evolutions fall on the 30th, 65th
  // and 105th fish of the match.
  numberOfFishToEvolve += 5;
  hud->UpdateLevelTxt(++level);
  // The slot comes before the heart: at 4 of 4, healing first would be lost to the cap, while this
  // order gives 5 of 5.
  object.Require<Player>().UpdateHealth();
  object.Require<Player>().IncreaseHealth(1);

  hud->StartRoutine(hud->EvolvePopRoutine());
  StartRoutine(EvolveFlicker());
  if (level == std::ssize(sharks)) StartRoutine(FinalSequence());
}

Routine PlayerControllerGF::EvolveFlicker() {
  electricFX->SetActive(true);
  co_await Flicker("smsmsm");
  electricFX->SetActive(false);
}

Routine PlayerControllerGF::FinalSequence() {
  // The clock must not end the match during the five seconds of waiting. The shark can still die
  // in them, hence the test afterwards.
  timeCounter->DisableTimer();
  co_await Seconds(5);
  if (IsMatchOver()) co_return;

  StartRoutine(EvolveFlicker());
  playerAnimator->SetTrigger("Attack");
  playerAnimator->object.SetLocalRotation(kNoRotation);
  Sound().PlayVictorySFX();
  hud->ShowCompleteTxt();
  GameManagerGF::Instance->GameOver(ResultType::Win);
}

void PlayerControllerGF::Die() {
  if (isDead) return;

  object.Require<Player>().OnDeath();
  // No steering is left, and nothing is drawn over the killed-in-action stamp.
  if (fj) fj->object.SetActive(false);
  Body().detectsCollisions = false;
  Eye().Require<CameraFollowZ>().follow = false;
  // The body is handed to gravity only when the roll is complete.
  TurnBellyUp(0.25f).OnComplete(*this, [this] {
    Body().isKinematic = false;
    Body().gravityScale = 1;
    StartRoutine(Flicker("smsmsmmmmm"));
  });

  effects->deathFx->SetPosition(object.Position()).SetActive(true);
  hud->DamageUI();
  hud->KIA();
  Sound().PlayPlayerDeathSFX();
  // The stamp of KIA waits one second and fades in for half a second, so the result arrives just
  // as it is fully visible.
  CallAfter(1.5f, [this] { Defeat(); });
}

void PlayerControllerGF::Defeat() {
  // The clock or FinalSequence may have ended the match during the delay; that result then stands.
  if (IsMatchOver()) return;

  Sound().PlayDefeatSFX();
  GameManagerGF::Instance->GameOver(ResultType::Lose);
}
