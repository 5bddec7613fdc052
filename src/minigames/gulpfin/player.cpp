/*
 * Settles what a touch with a bot or a heart does to the shark, and tells the HUD, camera, haptics
 * and sound about it. A clash hurts both sides: PlayerCollision passes the shark's share to Player
 * and the bot's share to its own health bar. Player changes currentHealth first and then has the
 * progress UI redraw from it. At zero hearts, control passes to the controller's Die, which calls
 * back into OnDeath.
 */
#include "minigames/gulpfin/player.h"

#include "engine/motion/camera_shake.h"
#include "engine/render/camera.h"
#include "minigames/contacts.h"
#include "minigames/gulpfin/game_constants.h"
#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/gulpfin/player_controller_gf.h"
#include "minigames/gulpfin/player_info.h"
#include "minigames/gulpfin/player_ui.h"
#include "minigames/gulpfin/progress_bars.h"
#include "minigames/gulpfin/sound_manager_gf.h"
#include "minigames/rivals/rb_bot_health_bar.h"
#include "minigames/rivals/shark_move.h"
#include "minigames/sharks/hurt.h"
#include "services/haptics/haptic_controller.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/effects/effects.h"
#include "shell/kit/theme.h"

namespace {

constexpr int kBiteDamage = 35;

CameraShake& Shaker() { return Ref<Camera>(Camera::Main())->object.Require<CameraShake>(); }

}  // namespace

void Gulpfin::PlayerCollision::OnTriggerEnter(Collider& other) {
  // DecreaseHealth disables this component at death, so the IsEnabled test keeps a dead shark from
  // clashing or healing.
  if (!IsEnabled() || !GameManagerGF::Instance->IsMatchRunning()) return;

  if (other.HasTag(Tag::Bot)) Clash(other);
  if (other.HasTag(Tag::HealthPickUp) && other.IsEnabled()) object.Require<Player>().HealthPickUp(other.object);
}

void Gulpfin::PlayerCollision::Clash(Collider& botBody) {
  auto& player = object.Require<Player>();
  auto* bot = botBody.object.GetInParent<SharkMove>();
  if (!bot || bot->isDied || player.controller->isDead) return;

  const AnimPreFabsList& factory = *AnimPreFabsList::Instance;
  player.controller->Attack();
  fx::Play(factory.NPCKillBloodFxPrefab, botBody.object.Position());
  bot->Attack();
  Marlo::HapticController::PlayHitSharkHaptic();

  // Before the damage, so that the kill feed names this bot should the hit be the last.
  botName = bot->object.Require<PlayerInfo>().playerName;
  player.TakeDamage();
  // The bot's damage does not depend on TakeDamage having had an effect: a shark that is still
  // flashing loses no heart, yet the bot loses its 35. The callback counts the kill.
  bot->object.GetInChildren<RB_BotHealthBar>()->TakeDamage(kBiteDamage, [&](Object& /*bot*/) {
    player.hud->UpdateKillTxt(++player.killCount);
    player.hud->UpdateKillFeed("Player", botName);
  });
  fx::Play(factory.EnemyDeathFxPrefab, botBody.object.Position());
}

void Player::TakeDamage() {
  // Bots met during one flash cost a single heart in total.
  if (isTakingDamage) return;

  hud->DamageUI();
  Shaker().ShakeOnce(3, 4, 0, 1);
  SoundManagerGF::Instance->PlaySFX(SoundManagerGF::Instance->GetRandomAttackSFX());
  StartRoutine(Flash());
  DecreaseHealth(1);
}

Routine Player::Flash() {
  isTakingDamage = true;
  // The renderer is read anew for each flash, because an evolution swaps it for that of the next
  // model.
  defMaterial = controller->playerRenderer->material;
  co_await FlashHit(controller->playerRenderer, controller->hitMaterial, defMaterial, 0.15f);
  isTakingDamage = false;
}

void Player::DecreaseHealth(int hearts) {
  currentHealth -= hearts;
  if (currentHealth <= 0) {
    auto& collision = object.Require<Gulpfin::PlayerCollision>();
    controller->Die();
    Shaker().SetEnabled(false);
    controller->SetEnabled(false);
    collision.SetEnabled(false);
    hud->UpdateKillFeed(collision.botName, "You");
  }
  progressUI->UpdateHealthBar(currentHealth);
}

void Player::OnDeath() {
  StopAllRoutines();
  progressUI->object.SetActive(false);
}

void Player::IncreaseHealth(int hearts) {
  // With 4 of 4 hearts, a pick-up leaves 4.
  currentHealth = std::min(maxHealth, currentHealth + hearts);
  progressUI->UpdateHealthBar(currentHealth);
}

void Player::UpdateHealth() {
  // Raises only the cap. The new slot is filled by the IncreaseHealth call that follows in Evolve.
  if (maxHealth >= GameConstants::maxHelath) return;

  ++maxHealth;
  progressUI->UpdateHealthUI();
}

void Player::HealthPickUp(Object& pickUp) {
  // OnTriggerEnter asks whether the collider is enabled, so turning it off first makes a heart
  // count once, even if a second contact is reported.
  pickUp.Require<Collider>().SetEnabled(false);
  pickUp.SetActive(false);
  controller->Attack();
  IncreaseHealth(1);

  hud->PopText(pickUp.Position(), "Health +1", theme::kGo);
  Shaker().ShakeOnce(2, 2, 0, 0.25f);
  Marlo::HapticController::PlayHitSmallFishHaptic();
  SoundManagerGF::Instance->PlayHealthPickUpSFX();
  fx::Play(healthPickUpFX, pickUp.Position()).SetRotation(Euler(-90, 0, 0));
}
