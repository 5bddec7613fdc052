/*
 * Takes hits for a bot shark, shows them on its bar, and carries out its death when its health
 * runs out. TakeDamage either flashes the hit material or goes on to Die, which shuts down the
 * SharkMove, the mouth and the colliders and rolls the body over. The end of that roll starts
 * DeactiveBot, which lets the body sink before hiding it. Start must come before the first hit,
 * because it stores the renderer and material that the flash uses.
 */
#include "minigames/rivals/rb_bot_health_bar.h"

#include "engine/motion/tween.h"
#include "engine/ui/off_screen_indicator.h"
#include "minigames/contacts.h"
#include "minigames/gulpfin/sound_manager_gf.h"
#include "minigames/rivals/shark_move.h"
#include "minigames/sharks/hurt.h"
#include "shell/effects/effects.h"

void RB_BotHealthBar::Start() {
  playerRenderer = playerObj->GetInChildren<SkinnedMeshRenderer>();
  defMaterial = playerRenderer->material;
  healthValue = kFullHealth;
  UpdateHeathBar();
}

void RB_BotHealthBar::TakeDamage(int damageAmount, const std::function<void(Object&)>& onDiedCallBack) {
  if (healthValue <= 0) return;

  // Health may drop below zero: two hits of 60 leave 40, then -20, which the bar shows as empty.
  healthValue -= damageAmount;
  UpdateHeathBar();
  Stop(flash);
  if (healthValue > 0) {
    flash = StartRoutine(TakeDamageMat());
    return;
  }

  Die();
  if (onDiedCallBack) onDiedCallBack(*playerObj);
}

Routine RB_BotHealthBar::TakeDamageMat() { return FlashHit(playerRenderer, hitMaterial, defMaterial, 0.15f); }

void RB_BotHealthBar::SetDeathMaterial() { WearHitMaterial(*playerRenderer, hitMaterial); }

void RB_BotHealthBar::Die() {
  auto& mover = playerObj->Require<SharkMove>();
  if (mover.isDied) return;

  SetDeathMaterial();
  healthbar->SetActive(false);
  // This kills the tweens on the bot, so it must come before the roll below, whose completion
  // starts DeactiveBot.
  mover.StopMovement();
  mover.isDied = true;
  mover.SetEnabled(false);
  if (mover.anim) mover.anim->Play("die", true);
  if (auto* indicator = playerObj->Get<IndicatorTarget>()) indicator->SetEnabled(false);
  if (auto* mouth = playerObj->GetInChildren<Gulpfin::Eat>()) mouth->SetEnabled(false);
  playerObj->SetLayerInChildren(SeaLayer::Dead);
  for (Collider* collider : playerObj->GetAllInChildren<Collider>()) collider->SetEnabled(false);

  if (SoundManagerGF::Instance) SoundManagerGF::Instance->PlaySharkDeathSFX();
  fx::Play(deathFx, playerObj->LocalPosition());
  tween::RotateTo(playerObj, Euler(0, 0, 180), 0.3f).OnComplete(*this, [this] { StartRoutine(DeactiveBot()); });
}

Routine RB_BotHealthBar::DeactiveBot() {
  if (auto* mouthBody = playerObj->GetInChildren<Rigidbody>()) mouthBody->object.Destroy();
  auto& body = playerObj->Add<Rigidbody>();
  body.isKinematic = false;
  body.usesGravity = true;
  body.detectsCollisions = false;

  co_await Seconds(2.5f);
  playerObj->SetActive(false);
}
