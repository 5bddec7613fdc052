/*
 * Lets a lurking shark hunt the player down. Touching a HunterLair shows the warning and calls
 * Attck, which after a delay lets Update chase the prey. Once the player is within MaxDist, the
 * hunter shows its bite and Kill ends the player in the way of the mode.
 */
#include "minigames/rivals/hunters.h"

#include "engine/scene/time.h"
#include "minigames/contacts.h"
#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/gulpfin/player_controller_gf.h"
#include "minigames/reefbite/game_manager.h"
#include "minigames/reefbite/player_controller.h"

void Hunter::Attck() {
  CallAfter(attackDelay, [this] {
    canAttack = true;
    MoveSpeed = 25;
  });
}

void Hunter::Update() {
  if (IsMatchOver() || !canAttack) return;

  const Vec3 toPrey = Player->Position() - object.Position();
  object.SetRotation(RotateTowards(object.Rotation(), LookRotation(toPrey), 0.5f * Time::SinceLevelLoad()));
  // Near enough it stops closing in, but a shark that comes to its jaws is caught all the same.
  if (glm::length(toPrey) >= MinDist) object.Move(object.Forward() * MoveSpeed * Time::Delta());
  // Measured again because the move above may just have brought the hunter within reach.
  if (glm::distance(Player->Position(), object.Position()) > MaxDist) return;

  // Cleared first, so one chase bites once, until Attck arms the hunter again.
  canAttack = false;
  object.Require<Gulpfin::BotShark>().Attack();
  Kill();
}

void HunterLair::OnTriggerEnter(Collider& /*other*/) {
  // The warning doubles as a latch: while it shows, further contacts start no second hunt.
  if (warning->IsActiveSelf()) return;

  warning->SetActive(true);
  hunter->Attck();
}

namespace Gulpfin {

// Only shows the bite; the catch itself is left to the caller.
void BotShark::Attack() {
  anim->SetTrigger("Attack");
  eatFx->Play();
}

bool FollowPlayerGF::IsMatchOver() const { return GameManagerGF::Instance->isGameOver; }

void FollowPlayerGF::Kill() { GameManagerGF::Instance->player->Die(); }

bool FollowPlayer::IsMatchOver() const { return Reefbite2::GameManager::Instance->isGameOver; }

void FollowPlayer::Kill() {
  Reefbite2::GameManager::Instance->player->Die();
  Reefbite2::GameManager::Instance->GameOver();
}

// Fish and birds are eaten on contact, whether or not a chase is on.
void FollowPlayer::OnTriggerEnter(Collider& other) {
  if (!IsFresh(other, Tag::SmallFish) && !IsFresh(other, Tag::Min)) return;

  object.Require<BotShark>().Attack();
  other.object.Destroy();
}

}  // namespace Gulpfin
