/*
 * Turns the contacts of the player's shark into bites, food, damage and score. OnTriggerEnter
 * sorts each contact by its tag and hands it to a handler, which emits OnEat, OnDamage or OnScore
 * for others to act on. Death comes back the same way, through the health bar's OnDeath signal.
 * PlayerInitialization places the creature's model and shows or hides its weapon.
 */
#include "minigames/reefbite/player_controller.h"

#include <fmt/format.h>
#include <strings.h>

#include "minigames/contacts.h"
#include "minigames/reefbite/game_manager.h"
#include "minigames/reefbite/rb_health_bar.h"
#include "minigames/reefbite/sound_manager.h"
#include "minigames/rivals/rb_bot_health_bar.h"
#include "minigames/rivals/shark_move.h"
#include "minigames/sharks/hurt.h"
#include "services/haptics/haptic_controller.h"
#include "shell/creatures/anim_pre_fabs_list.h"

namespace Reefbite2 {
namespace {

namespace Haptics = Marlo::HapticController;

// On the hunger bar.
constexpr float kFishFood = 3;
constexpr float kBirdFood = 10;
constexpr float kHurt = 5;

// Taken from the bot's health bar, not from the player's hunger.
constexpr int kBiteDamage = 20;

SoundManager& Sound() { return *SoundManager::Instance; }

}  // namespace

PlayerController::PlayerController()
    : SwimmingShark({.rollSeconds = 0.2f, .flickerSeconds = 0.1f, .fallRate = 0.375f, .cruisesUntouched = true}) {}

void PlayerController::Start() {
  jumpCollider->Move(kUp * eatLength);
  // Kept from before the first hit, so that each flash has the plain material to go back to.
  defMaterial = playerRenderer->material;
  Listen(RB_HealthBar::OnDeath, &PlayerController::Die);
}

bool PlayerController::IsMatchOver() const { return GameManager::Instance->isGameOver; }

void PlayerController::OnFirstTouch() {
  Sound().PlaySFX(Sound().PlayButton);
  GameManager::Instance->StartGame();
  tutorial->SetActive(false);
  coinBar->SetActive(true);
}

void PlayerController::OnTriggerEnter(Collider& other) {
  if (isDead) return;

  if (other.HasTag(Tag::Wall)) Flip();
  if (other.HasTag(Tag::Jump)) CheckForJump();
  if (other.HasTag(Tag::Bot)) CheckForBot(other);
  // The kinds that are destroyed when eaten or touched pass through IsFresh first; bots are held
  // back by botCanEat instead.
  if (IsFresh(other, Tag::Jelly)) ChackForJellyFish(other.object);
  if (IsFresh(other, Tag::SmallFish)) CheckForSmallFish(other.object);
  if (IsFresh(other, Tag::Min)) CheckForBird(other);
}

void PlayerController::OnTriggerStay(Collider& other) {
  if (!other.HasTag(Tag::Water)) return;

  waterBubble->SetActive(false);
  island->SetActive(true);
}

void PlayerController::OnTriggerExit(Collider& other) {
  if (other.HasTag(Tag::Bot) && !isDead && other.object.GetInParent<SharkMove>()) botCanEat = true;
  // Leaving the volume reverses what OnTriggerStay set, except after the match, when the view
  // stays as it is.
  if (other.HasTag(Tag::Water) && !IsMatchOver()) {
    waterBubble->SetActive(true);
    island->SetActive(false);
  }
}

void PlayerController::CheckForJump() {
  if (!TakeOff()) return;

  // The old value is returned while the flag is set, so the scream and the haptic are left out of
  // later jumps for as long as it stays set.
  if (!std::exchange(playedAgain, true)) {
    Haptics::PlayJumpHaptic(1);
    Sound().PlayScream();
  }
  Sound().PlayPlayerSplashSFX();
  jumpParticle->Play();
}

void PlayerController::CheckForBot(Collider& botBody) {
  auto* bot = botBody.object.GetInParent<SharkMove>();
  // After a bite that the bot survives, botCanEat stays false until the shark leaves a bot, so
  // staying in contact does not bite again and again.
  if (!botCanEat || !bot || bot->isDied) return;

  Sound().PlaySFX(Sound().sharkHitSFX);
  bot->Attack();
  Haptics::PlayHitSharkHaptic();
  Attack();
  OnDamage.emit(kHurt);
  // An older flash still running would put the plain material back too soon.
  Stop(flash);
  flash = StartRoutine(FlashHit(playerRenderer, hitMaterial, defMaterial, 0.25f));
  bot->object.GetInChildren<RB_BotHealthBar>()->TakeDamage(kBiteDamage,
                                                           [this](Object& dead) { OnBotDieCallBack(dead); });

  // A dead bot has no body left to swim out of.
  botCanEat = bot->isDied;
}

void PlayerController::ChackForJellyFish(Object& jelly) {
  Haptics::PlayHitJellyFishHaptic(1);
  Shock();
  Attack();
  OnDamage.emit(kHurt);
  jelly.Destroy();
}

void PlayerController::CheckForSmallFish(Object& fish) {
  Haptics::PlayHitSmallFishHaptic();
  Swallow(fish, kFishFood, ScoreType::Fish);
}

void PlayerController::CheckForBird(Collider& bird) {
  // A bird counts only through its box collider; a contact with another shape is ignored.
  if (bird.shape != Collider::Shape::Box) return;

  Haptics::PlayHitBirdHaptic();
  Swallow(bird.object, kBirdFood, ScoreType::Min);
}

void PlayerController::Swallow(Object& prey, float food, ScoreType type) {
  Attack();
  OnEat.emit(food);
  // OnScore goes out before CalculateScore reads the total, and the prey is destroyed only after
  // its position has served to place the pop-up.
  OnScore.emit(type);
  CalculateScore(prey, type);
  prey.Destroy();
  Sound().PlaySFX(Sound().GetRandomAttackSFX());
}

void PlayerController::Attack() {
  // Before the first touch has started the match, a bite has neither effect, animation nor sound.
  if (!GameManager::Instance->isGameStarted) return;

  eatFx->Play();
  playerAnimator->Play("atk");
  Sound().PlaySFX(Sound().GetRandomAttackSFX());
}

void PlayerController::OnBotDieCallBack(Object& bot) {
  OnScore.emit(ScoreType::Bot);
  CalculateScore(bot, ScoreType::Bot);
}

void PlayerController::CalculateScore(const Object& at, ScoreType type) {
  const RB_ScoreManager& score = *RB_ScoreManager::Instance;
  Object& pop = Instantiate(popScore, at.Position(), kNoRotation);
  pop.GetInChildren<Text>()->text = fmt::format("+{}", score.getPoint(type));
  pop.Destroy(1.5f);

  count = score.playerScore;
  coinText->text = fmt::format("{:.0f}", count);
}

void PlayerController::Die() {
  if (isDead) return;

  Stop(flash);
  FlashOverlay(*hitImage, 1, 0.15f, 0.1f);
  FlashOverlay(*scratchImage, 0.5f, 0.15f, 0.2f);
  // The body is handed back to physics only when the roll is done.
  TurnBellyUp(0.3f).OnComplete(*this, [this] { Body().isKinematic = false; });
  deathFx->SetPosition(object.Position()).SetActive(true);
  Sound().PlayPlayerDeathSFX();
  CallAfter(1, [this] { PlayDefeatFX(); });
}

void PlayerController::PlayDefeatFX() { Sound().PlayDefeatSFX(); }

void PlayerInitialization::SetPlayer() {
  playerObj = AnimPreFabsList::Instance->GetRunningAnimObject(false);
  playerObj->SetLocalScale(2).SetParent(playerContainer.Get());
  playerObj->SetPosition(Vec3(0)).SetRotation(kNoRotation);
}

void PlayerInitialization::WeaponSetActive(bool on) {
  Object* found = nullptr;
  playerObj->Visit([&](Object& part) {
    // Only an active weapon is found, and the first one wins. Once hidden it is passed over by
    // this search, so the remembered weaponObj is what lets a later call show it again.
    if (!found && part.IsActive() && strcasecmp(part.name.c_str(), "WEAPON") == 0) found = &part;
  });
  if (found) weaponObj = found;
  if (weaponObj) weaponObj->SetActive(on);
}

}  // namespace Reefbite2
