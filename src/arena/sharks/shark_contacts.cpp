/*
 * Decides what a touch does: a trigger contact can feed a shark, start a duel, blow up the player
 * or turn a shark at a wall, while a solid contact with a boat rams it. Eating leads through
 * AddScore to CheckSize and RefreshScale, which raises size and level together, and Duel then
 * compares those levels. Every death goes through Die, whose _isKilled flag shuts out further
 * contacts. Once the match is over, only the slide's markers still count.
 */
#include "arena/hud/game_panel.h"
#include "arena/match/game_manager.h"
#include "arena/prey/boat.h"
#include "arena/prey/start_firing.h"
#include "arena/scenery/fx_object_pooler.h"
#include "arena/sharks/player_canvas.h"
#include "arena/sharks/player_controller.h"

#include "arena/sharks/visual_rotator.h"
#include "arena/tags.h"
#include "core/tag_manager.h"
#include "engine/physics/collider.h"
#include "services/haptics/haptic_controller.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"

namespace {

// By eating alone above water, the player grows nine times, at 5, 10 and so on up to 45, and a
// bot, which gains 2 a meal, four times, at 10, 20, 30 and 40.
constexpr int kLastGrowthScore = 45;
constexpr int kFishPerPoint = 10;

// Compared with the number that TagManager gives for equal levels, so the values must stay in step
// with it. With any other number nobody dies and the bot turns away.
enum SameLevelHit { kPlayerDies = 1, kBotDies = 2 };

SoundManager& Sounds() { return *SoundManager::sharedInstance; }
GamePanel& Hud() { return *GamePanel::sharedInstance; }
PlayerController& SharkOf(Collider& collider) { return collider.object.Root().Require<PlayerController>(); }

}  // namespace

void PlayerController::OnTriggerEnter(Collider& other) {
  // Stands before the match checks because Slide, which waits for this flag, runs after the match
  // is over.
  if (other.HasTag(Tag::FirstTarget)) _firstTargetReached = true;

  const GameManager& game = *GameManager::Instance;
  if (game.canJump) {
    // Jump sets camEnabled, so touching the wall again cannot launch a second leap.
    if (other.HasTag(Tag::JumpWall) && IsHuman() && !camEnabled) Jump();
    return;
  }
  if (game.isGameOver || _isKilled || isGamePlayPaused) return;

  const Object& root = other.object.Root();
  if (other.HasTag(Tag::NPC)) {
    Eat(other);
  } else if (root.HasTag(Tag::PlayerShark)) {
    Duel(other);
  } else if (root.HasTag(Tag::Missile) && IsHuman()) {
    HitMissile(other);
  } else if (other.HasTag(Tag::Wall)) {
    // A bot that has just reversed ignores walls until its cooldown ends, or it could be turned
    // back into the same wall.
    if (!IsHuman() && !_isFlipped) ChangeDirection();
    if (IsHuman() && !_isCollidingWall) FlipPlayer();
  }
}

void PlayerController::Eat(Collider& prey) {
  // The prey stays in the scene for another 0.15 seconds; without its collider it cannot be eaten
  // twice.
  prey.SetEnabled(false);
  prey.object.Destroy(0.15f);
  if (GameManager::Instance->IsAboveWater()) prey.object.Parent()->Destroy(1);

  maximizingEnabled = true;
  // The cooldown limits only the bite's animation, effect and swelling timer. Prey eaten within
  // the half second still scores.
  if (std::exchange(_canAttackFish, false)) {
    animator->SetTrigger("Attack");
    Flash(*NPCKillFx);
    CallAfter(1, [this] { maximizingEnabled = false; });
  }
  if (!IsHuman()) {
    AddScore(2);
    return;
  }

  Marlo::HapticController::Vibrate(30);
  Sounds().PlaySFX(Sounds().GetRandomAttackSFX());
  AddScore(1);
  Hud().PlayScoreIndicatorTween();
  ++humanKillCount;
}

void PlayerController::AddScore(int amount) {
  const bool isAboveWater = GameManager::Instance->IsAboveWater();
  // Above water each meal pays and the fish counter is never touched, as the test stops at its
  // first half. Below, nine fish pay nothing and the tenth pays the amount.
  if (isAboveWater || ++_scoreForFishVersion % kFishPerPoint == 0) {
    score += amount;
    if (IsHuman()) {
      matchCoins += amount;
      Hud().UpdateResourceText(amount);
    }
  }

  const int fish = _scoreForFishVersion;
  // Under water the player grows at 40, 80, 120 fish and so on, a bot at every 20 up to 220. By
  // then a bot has scored 22 times 2, or 44, which is still within the growth limit.
  const bool growsOnFish = IsHuman() ? fish % 40 == 0 : fish % 20 == 0 && fish <= 221;
  if (isAboveWater ? score % 5 == 0 && score != 0 : growsOnFish) CheckSize();
}

void PlayerController::CheckSize() {
  if (score > kLastGrowthScore) return;

  RefreshScale();
  if (!IsHuman()) return;
  Marlo::HapticController::Vibrate(150);
  Flash(*LevelUpFx);
  Hud().PlayLevelUpTween();
}

void PlayerController::RefreshScale() {
  // A scale of 1 goes to 1.05, then 1.2, then 1.35. The visuals also sink by 0.05 a step, to
  // offset part of the growth.
  scale = scale < 1.05f ? 1.05f : scale + 0.15f;
  if (IsHuman()) {
    Sounds().PlaySFX(Sounds().LevelUpSFX);
    cameraInterpolation = true;
    CallAfter(1, [this] { cameraInterpolation = false; });
  }

  SetLevel(level + 1);
  tween::Scale(visuals, scale, 0.5f);
  visuals->SetLocalPosition({0, visuals->LocalPosition().y - 0.05f, 0});
}

void PlayerController::Duel(Collider& player) {
  const int playerLevel = SharkOf(player).level;
  // A bot of level 4 kills a player of level 3 and dies to one of level 5; only a tie asks
  // TagManager.
  const int outcome = level > playerLevel   ? kPlayerDies
                      : level < playerLevel ? kBotDies
                                            : TagManager::IsSameLevelHitCondition();
  if (outcome == kPlayerDies) {
    KillPlayer(player);
  } else if (outcome == kBotDies) {
    KillBot(player);
  } else if (!_isFlipped) {
    ChangeDirection();
  }
}

void PlayerController::Die() {
  _isKilled = true;
  moveDirection = {};
  // With its colliders off, the body can neither be eaten nor bite while it drifts away.
  for (Collider* collider : object.GetAllInChildren<Collider>()) collider->SetEnabled(false);
  object.Require<Rigidbody>().Sleep();
  ShowDeathBurst();
  // Only the player has a rotator. It goes on rolling the visuals once the match is over, when
  // Update returns before its own roll.
  if (_visualRotator) _visualRotator->PlayDiedAnim();
}

void PlayerController::ShowDeathBurst() {
  const Vec3 position = object.Position();
  if (Object* burst = FXObjectPooler::Instance->Show(FXObjectPooler::kDeathBurst, position + 2.0f * kUp, 1)) {
    tween::Move(burst, position + 12.0f * kUp, 2.5f);
  }
  CallAfter(1, [this] { maximizingEnabled = false; });
}

void PlayerController::KillBot(Collider& other) {
  if (_isKilled) return;
  Die();
  animator->SetBool("isDead", true);

  PlayerController& player = SharkOf(other);
  player.Flash(*player.NPCKillFx);
  player.animator->SetTrigger("Attack");
  Hud().UpdateKilledScore();
  Sounds().PlaySFX(Sounds().GetRandomSharkBiteSFX());
  Marlo::HapticController::Vibrate(50);

  const Vec3 position = object.Position();
  FXObjectPooler::Instance->Show(FXObjectPooler::kMagicCircle, {position.x, 12.3f, position.z}, 2);
  // A dead bot sinks by 5 above water and rises by 12 below it.
  tween::Move(object, tween::Y, position.y + (GameManager::Instance->IsAboveWater() ? -5 : 12), 2.5f);
  playerCanvas->object.SetActive(false);
  // Kept so that TakePlaceOnPodium can cancel it.
  removal = CallAfter(2, [this] { object.SetActive(false); });
}

void PlayerController::TakePlaceOnPodium(const Object& place, float seconds, Ease ease) {
  // Without this, a bot killed in the last two seconds would vanish from the podium. The running
  // tweens go too, as they would pull against the new ones.
  Stop(removal);
  tween::KillAll(object);
  tween::KillAll(visuals);
  animator->SetBool("isDead", false);
  animator->Loop("idle");
  tween::Scale(visuals, 0.9f, seconds * 2 / 3);
  // Turning on the way, as a swimmer does, rather than spinning round in one frame.
  tween::RotateTo(visuals, place.Rotation(), std::min(seconds, 1.2f)).SetEase(Ease::InOutSine);

  // Plates would cross on the way in.
  playerCanvas->object.SetActive(false);
  tween::Move(object, place.Position(), seconds).SetEase(ease).OnComplete(*this, [this] {
    if (IsHuman()) return;
    // Just over the head, as the podium is seen from the front; seen closer on a wide screen, clear of it.
    playerCanvas->object.SetLocalPosition({0, kit::IsWide() ? 0.6f : -1.1f, 0});
    playerCanvas->object.SetActive(true);
  });
}

void PlayerController::KillPlayer(Collider& other) {
  PlayerController& player = SharkOf(other);
  // The caller is the killer here, so the guard looks at the player; in KillBot the caller is the
  // victim.
  if (player._isKilled) return;
  player.Die();
  animator->SetTrigger("Attack");
  Flash(*NPCKillFx);
  Sounds().PlayPlayerDeathSFX();

  GameManager& game = *GameManager::Instance;
  if (game.isGameOver) return;
  game.GameOver(ResultType::KilledInAction);
  if (game.IsAboveWater()) {
    Hud().StartRoutine(Hud().KilledInActionCutScene());
  } else {
    Hud().KilledUnderWater();
    CircleTheCatch(player.visuals->Position());
  }
}

void PlayerController::CircleTheCatch(Vec3 centre) {
  // Once round the hook at its own depth, slowly, for as long as the scene lasts, and on the far side of it from the
  // camera, which looks on from the south.
  centre += Vec3(0, 0, 5);
  const Vec3 from = object.Position();
  // The ring starts from the shark's own bearing, so it joins the circle at the nearest point.
  // From due east, the eight points lie at 45, 90 and so on to 360 degrees, the last one due east
  // again.
  const Vec2 out = Normalized(Vec2(from.x - centre.x, from.z - centre.z));
  const float start = std::atan2(out.y, out.x);
  std::vector<Vec3> ring;
  for (int step = 1; step <= 8; ++step) {
    const float angle = start + glm::radians(45.0f * step);
    ring.emplace_back(centre.x + 7 * std::cos(angle), from.y, centre.z + 7 * std::sin(angle));
  }
  // The path turns the root to face ahead, so any turn left in the visuals would add to it.
  visuals->SetLocalRotation(kNoRotation);
  tween::Path(object, std::move(ring), 7, {.facesAhead = true}).SetEase(Ease::Linear);
}

void PlayerController::HitMissile(Collider& missile) {
  Die();
  Object& rocket = missile.object.Root();
  rocket.Require<Bullet>().Blast();
  rocket.SetActive(false);
  GameManager::Instance->GameOver(ResultType::KilledInAction);
  Hud().StartRoutine(Hud().BlownUpScene());
}

void PlayerController::OnCollisionEnter(Collider& other) {
  if (GameManager::Instance->isGameOver || _isKilled || isGamePlayPaused || !other.HasTag(Tag::Boat)) return;
  Ram(other.object.Require<Boat>());
}

void PlayerController::Ram(Boat& boat) {
  tween::Move(object, tween::Z, object.Position().z - 3, 0.25f);
  boat.StartRoutine(boat.SplashFXRoutine());
  if (!IsHuman()) {
    boat.TakeBump(10);
    return;
  }

  // Bypasses AddScore, so a ram brings no growth check of its own.
  score += isDashing ? 2 : 1;
  isDashing ? boat.TakeDash() : boat.TakeBump(12);
  boat.Rock();
  Flash(*NPCKillFx);
  Sounds().PlaySFX(SoundManager::Clip("BoatRam"));
  Marlo::HapticController::Vibrate(30);
}
