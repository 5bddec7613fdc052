/*
 * Steers a bot shark through the side view and lets its mouth react to what it touches. Wander
 * picks headings while Swim applies the current one each frame, and the two share Ymovement and
 * Zmovement. The mouth, Eat, sits under the shark and calls up to it: a fish makes it grow, and a
 * wall makes it Flip. Flip stops both routines, and Wander resumes only when the turn is done.
 */
#include "minigames/rivals/shark_move.h"

#include "engine/motion/tween.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "minigames/contacts.h"
#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/gulpfin/player_info.h"
#include "minigames/gulpfin/spawn_manager.h"
#include "minigames/side_view.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/effects/effects.h"

namespace {

constexpr SideView::Limits kLimits{.bottom = -35, .top = 22, .reach = 135};
constexpr float kSpeed = 15;
constexpr float kTurnSeconds = 0.5f;

}  // namespace

void SharkMove::Start() {
  anim = object.GetInChildren<Animator>();
  scale = object.LocalScale().x;
  StartRoutine(Wander());
  StartRoutine(Swim());
}

Routine SharkMove::Wander() {
  do {
    co_await Seconds(fliptime);
    Ymovement = Random::Range(-1.0f, 1.0f);
    // The vertical part is drawn first and the rest goes sideways: 0.4 up leaves 0.6 to either
    // side.
    Zmovement = (1 - std::abs(Ymovement)) * (Random::Range(0, 2) == 0 ? -1 : 1);
    tween::RotateTo(object, Euler(HeadingAngles()), kTurnSeconds);
    fliptime = 3;
  } while (!isFlipping);
}

Routine SharkMove::Swim() {
  while (Alive && GameManagerGF::Instance && !GameManagerGF::Instance->isGameOver) {
    // The clamp comes before the step, so a shark may overrun a limit by one frame's movement and
    // is pulled back on the next.
    object.SetPosition(kLimits.Clamp(object.Position()) + Vec3(0, Ymovement, Zmovement) * kSpeed * Time::Delta());
    co_await NextFrame();
  }
}

Vec3 SharkMove::HeadingAngles() const { return {SideView::Pitch(Ymovement, Zmovement), 0, Zmovement <= 0 ? 180 : 0}; }

void SharkMove::Attack() {
  if (anim) anim->SetTrigger("Attack");
}

void SharkMove::Flip() {
  isFlipping = true;
  // A Wander still waiting could otherwise choose a new heading in the middle of the turn.
  StopAllRoutines();
  StartRoutine(Swim());

  Zmovement = -Zmovement;
  Ymovement = -Ymovement;
  fliptime = 1;
  tween::RotateTo(object, Euler(HeadingAngles()), kTurnSeconds).OnComplete(*this, [this] {
    isFlipping = false;
    StartRoutine(Wander());
  });
}

void SharkMove::RefreshScale() {
  if (scale >= maxScale) return;

  // From a scale of 1, twelve fish give 2.2 and the thirteenth is cut to 2.25.
  scale = std::min(scale + scaleMultiplier, maxScale);
  tween::Scale(object, scale, 0.5f);
}

void SharkMove::StopMovement() {
  StopAllRoutines();
  tween::KillAll(object);
}

namespace Gulpfin {

void Eat::Start() {
  sm = object.GetInParent<SharkMove>();
  anim = sm->object.GetInChildren<Animator>();
  eatFx = object.GetInChildren<ParticleSystem>();
  object.Add<Rigidbody>();
}

void Eat::OnTriggerEnter(Collider& other) {
  if (!IsEnabled() || !sm || !GameManagerGF::Instance || !GameManagerGF::Instance->IsMatchRunning()) return;

  if (IsFresh(other, Tag::SmallFish)) {
    Swallow(other.object);
  } else if (other.HasTag(Tag::Player)) {
    Bite();
  } else if (other.HasTag(Tag::Wall) && !sm->isFlipping) {
    // Ignoring walls during a flip keeps a second contact from reversing the shark back into the
    // wall.
    sm->Flip();
  }
}

void Eat::Bite() {
  sm->Attack();
  if (eatFx) eatFx->Play();
}

void Eat::Swallow(Object& fish) {
  Bite();
  if (SpawnManager::Instance) --SpawnManager::Instance->totalFish;
  fx::Play(AnimPreFabsList::Instance->NPCKillBloodFxPrefab, fish.Position());
  fish.Destroy();

  if (auto* record = sm->object.Get<PlayerInfo>()) record->fishCount += Random::Range(1, 3);
  sm->RefreshScale();
}

}  // namespace Gulpfin
