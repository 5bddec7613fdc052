/*
 * Runs the shark's hunger down frame by frame and has the match ended once it is gone. Bites and
 * hits arrive as PlayerController's signals and change `current`; the next Update draws the new
 * fill and decides on death. OnDeath leads to Died, which asks GameManager to end the game, and
 * the gameEnd signal stops the drain.
 */
#include "minigames/reefbite/rb_health_bar.h"

#include "engine/scene/engine.h"
#include "engine/scene/first_instance.h"
#include "engine/scene/time.h"
#include "minigames/reefbite/game_manager.h"
#include "minigames/reefbite/player_controller.h"
#include "minigames/reefbite/sound_manager.h"

namespace Reefbite2 {
namespace {

constexpr float kStarvingFill = 0.3f;
constexpr float kPulseSeconds = 0.25f;

}  // namespace

void RB_HealthBar::OnCreate() {
  if (!RegisterFirst(Instance, *this)) return;

  damageImage->color = damagedColor = WithAlpha(damageImage->color, 0);
  baseScale = healthIcon->LocalScale();
  mask->fillAmount = GetCurrentFill();
}

void RB_HealthBar::Start() {
  Listen(PlayerController::OnEat, &RB_HealthBar::Heal);
  Listen(PlayerController::OnDamage, &RB_HealthBar::Damage);
  Listen(OnDeath, &RB_HealthBar::Died);
  Listen(GameManager::Instance->gameStart, &RB_HealthBar::OnGameStart);
  Listen(GameManager::Instance->gameEnd, &RB_HealthBar::OnGameEnd);
}

void RB_HealthBar::Update() {
  if (!activateHealth) return;

  current -= healthLoseRate * Time::Delta();
  // The drain has no floor of its own, so the fill is clamped here.
  mask->fillAmount = Clamp01(GetCurrentFill());
  // The flag goes up before the signal, so death is announced once although the bar stays empty.
  if (!isDead && current <= 0) {
    isDead = true;
    DebugLog("DEAD");
    OnDeath.emit();
  }
  FadeDamage();
  WarnOfStarving(GetCurrentFill() < kStarvingFill);
}

void RB_HealthBar::FadeDamage() {
  if (damagedColor.a <= 0) return;

  damageTimer -= Time::Delta();
  // After the hold the alpha falls by 5 a second, so it is gone in 0.2 seconds.
  if (damageTimer < 0) damagedColor.a = std::max(0.0f, damagedColor.a - 5 * Time::Delta());
  damageImage->color = damagedColor;
}

void RB_HealthBar::WarnOfStarving(bool isStarving) {
  // The image's own state is the memory of the last frame, so the pulse and the sound start once
  // for each crossing of the threshold.
  if (isStarving == starveImage->IsActiveSelf()) return;

  starveImage->SetActive(isStarving);
  pulse.Kill();
  if (!isStarving) {
    pulse = tween::Scale(healthIcon, baseScale, kPulseSeconds);
    return;
  }
  healthIcon->SetLocalScale(baseScale);
  pulse = tween::Scale(healthIcon, baseScale + 0.15f, kPulseSeconds).SetLoops(kForever, Loop::Yoyo);
  SoundManager::Instance->PlaySFX(SoundManager::Instance->criticalHealthSFX);
}

void RB_HealthBar::Heal(float amount) {
  // Food that comes after the bar has run empty does not revive the shark.
  if (current > 0) current = std::min<float>(current + amount, maximum);
}

void RB_HealthBar::Damage(float amount) {
  if (damagedColor.a <= 0) {
    // Copied before the mask shrinks: on a bar from 0 to 1 at 0.8, a hit of 0.3 leaves 0.8 showing
    // behind 0.5. Further hits keep this strip until it has faded.
    damageImage->fillAmount = mask->fillAmount;
    damagedColor.a = 1;
    damageImage->color = damagedColor;
    damageTimer = 1;
  }
  if (current > 0) current = std::max<float>(current - amount, minimum);
}

void RB_HealthBar::Died() { GameManager::Instance->EndGame(ResultType::KilledInAction); }

void RB_HealthBar::OnGameEnd(ResultType /*result*/) {
  isDead = true;
  activateHealth = false;
}

}  // namespace Reefbite2
