/*
 * Shows and sounds each stage of an exchange: the marks of the lunge, the bite, the hit with its
 * number, the knock-out and the vanishing. FightDragonAuto calls these in step with its own waits,
 * so the lengths here are tied to those. Nothing here changes a fighter's health; ShowHit reads it
 * to decide on the knock-out, so the damage has to be taken off first. The pictures and numbers
 * destroy themselves when their time is up.
 */
#include "autobattle/fight/fight_effects.h"

#include "data/fighters/db_element_factor.h"
#include "engine/motion/camera_shake.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/decals.h"
#include "engine/render/mesh_renderer.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"

namespace campaign {
namespace {

// Just outlasts the 0.7 seconds from the lunge to the blow.
constexpr float kMarkSeconds = 0.75f;

// The part that lunges and is pushed about, while nodeFighter stays at the fighter's place.
Object& ModelOf(const FighterObjects& fighter) { return *fighter.fighterNode->animFighter; }

Animator& AnimatorOf(const FighterObjects& fighter) {
  return *Ref<Animator>(ModelOf(fighter).GetInChildren<Animator>());
}

/// A short-lived picture behind a fighter's model, which shrinks onto it.
void Mark(const FighterObjects& fighter, std::string_view picture, Color color, float size) {
  Object& mark = ModelOf(fighter).AddChild("mark");
  // One unit further along the camera's view, which puts it behind the model.
  mark.Move(Camera::Main()->object.Forward());
  auto& halo = mark.Add<SpriteRenderer>();
  halo.sprite = fx::Particle(picture);
  halo.color = color;
  halo.size = Vec2(size);
  mark.SetLocalScale(1.6f);
  tween::Scale(mark, 1, 0.25f);
  mark.Destroy(kMarkSeconds);
}

void ShowDamage(Vec3 position, int damage, bool isStrong) {
  const BuildScope scope;
  Object& holder = Object::Create("damage").SetPosition(position);
  Canvas& canvas = AddWorldCanvas(holder, "canvas", {300, 100}, 0.01f);
  canvas.facesCamera = true;
  canvas.order = 1;
  // The damage is widened to 64 bits before it is multiplied, so that the product cannot overflow
  // an int.
  Text& amount =
      kit::Heading(canvas.object, "txtDamage", Fill(), fmt::format("-{}", int64_t{damage} * kShownHealthFactor),
                   isStrong ? 64 : 48, isStrong ? theme::kCoins : kWhite);
  kit::PopIn(amount.object);
  tween::Move(holder, position + 0.55f * kUp, 0.8f);
  // Ends at 0.55 + 0.25 = 0.8 seconds, together with the rise and the holder's life.
  tween::Fade(amount, 0, 0.25f).SetDelay(0.55f);
  holder.Destroy(0.8f);
}

// The glow is reddish, as green and blue get a third and a quarter of it: 0.6 gives 0.6, 0.2 and
// 0.15. A model without a skinned mesh does not flash.
void Flash(const FighterObjects& fighter) {
  if (auto* skin = ModelOf(fighter).GetInChildren<SkinnedMeshRenderer>()) {
    tween::Value(*skin, 0.8f, 0, 0.3f,
                 [skin](float glow) { skin->material.emission = Color(glow, glow / 3, glow / 4, 0); });
  }
}

}  // namespace

void PlayBattleSound(std::string_view name) { PlaySound(Resources::LoadSound(fmt::format("Sounds/Battle/{}", name))); }

void ShowLunge(const FighterObjects& attacker, const FighterObjects& target) {
  PlayBattleSound("lunge");
  Mark(attacker, "glow", Rgb(0xFFF2A0), 12);
  Mark(target, "ring", theme::kDanger, 6.5f);
}

void ShowBite(const FighterObjects& attacker) { AnimatorOf(attacker).SetTrigger("Attack"); }

void ShowHit(const FighterObjects& attacker, const FighterObjects& target, int damage) {
  const auto elementOf = [](const FighterObjects& fighter) { return fighter.productData->productInfo->elementid; };
  // The factor depends on who strikes whom. Above 1 the blow gets its own sound, a bigger puff, a
  // larger number in another colour and a shake of the camera.
  const bool isStrong = DBElementFactor::Create(elementOf(attacker), elementOf(target)).factor > 1;
  // The fighter's place, not its model, which the lunge has pushed aside.
  const Vec3 home = target.nodeFighter->Position();
  const Vec3 towardsEye = -Camera::Main()->object.Forward();

  // The remainder picks one of three sounds, so a damage of 7 plays "hit1".
  PlayBattleSound(isStrong ? "strongHit" : fmt::format("hit{}", damage % 3));
  fx::Play(fx::BitePuff(), home + towardsEye, isStrong ? 0.3f : 0.2f, 1.5f);
  // Beside the fighter, on the side of the middle, which the layout keeps clear: the blow is seen landing.
  constexpr float kHalfNumber = 0.72f;
  // Owned fighters stand on the left, so inwards is to the right for them. A fighter 2.2 wide has
  // its number 1.1 + 0.72 = 1.82 from its middle.
  const float inwards = (target.fighterNode->fitSize.x / 2 + kHalfNumber) * (target.isOwned ? 1.0f : -1.0f);
  ShowDamage(home + inwards * kRight + 2.0f * towardsEye, damage, isStrong);
  Flash(target);
  tween::PunchScale(target.fighterNode->imgProgressBarBack->object, 0.15f, 0.3f);
  if (isStrong) Camera::Main()->object.Require<CameraShake>().ShakeOnce(1, 12, 0, 0.3f);
  if (target.health == 0) ShowKnockOut(target);
}

void ShowKnockOut(const FighterObjects& fallen) {
  AnimatorOf(fallen).SetBool("isDead", true);
  // It rolls belly up and sinks, once it is back at its place, and the blow is named.
  Object& model = ModelOf(fallen);
  // The present yaw is kept in the roll, so that the fighter does not turn to face another way as
  // it goes over.
  const float yaw = EulerAngles(model.LocalRotation()).y;
  tween::RotateLocal(model, {0, yaw, 180}, 0.45f).SetDelay(0.1f).SetEase(Ease::InOutSine);
  // The delay leaves Hit's 0.1 second move home to finish first, as both tweens set the model's
  // height.
  tween::MoveLocal(model, tween::Y, -0.25f * fallen.fighterNode->fitSize.y, 0.5f).SetDelay(0.1f);

  const BuildScope scope;
  // Nearer to the eye than the damage number, at 2.5 units against 2, and with a higher canvas
  // order, so that it shows in front.
  const Vec3 middle = fallen.nodeFighter->Position() - 2.5f * Camera::Main()->object.Forward();
  Object& holder = Object::Create("knockOut").SetPosition(middle);
  Canvas& canvas = AddWorldCanvas(holder, "canvas", {300, 110}, 0.01f);
  canvas.facesCamera = true;
  canvas.order = 2;
  Text& label = kit::Heading(canvas.object, "txtKnockOut", Fill(), "K.O.!", 84, theme::kDanger);
  label.object.SetLocalRotation(Euler(0, 0, 8));
  kit::PopIn(label.object);
  tween::Move(holder, middle + 0.35f * kUp, 1.2f);
  tween::Fade(label, 0, 0.3f).SetDelay(0.9f);
  holder.Destroy(1.2f);
}

void ShowVanishing(const FighterObjects& fallen) {
  PlayBattleSound("knockOut");
  const float size = fallen.fighterNode->fitSize.x;
  // Grows with the fighter's width but never falls below 0.16: a width of 4.4 gives 0.32.
  fx::Play(fx::Explosion(), fallen.nodeFighter->Position(), 0.16f * std::max(1.0f, size / 2.2f), 2);
  fx::Play(fx::BitePuff(), fallen.nodeFighter->Position(), 0.35f, 1.5f);
  Camera::Main()->object.Require<CameraShake>().ShakeOnce(1.5f, 10, 0, 0.4f);
}

}  // namespace campaign
