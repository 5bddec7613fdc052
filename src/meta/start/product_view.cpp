/*
 * Turns a press outside the interface into a ray from the camera, and makes a creature struck by
 * it play its attack animation with a random attack sound.
 */
#include "meta/start/product_view.h"

#include "arena/tags.h"
#include "engine/physics/physics.h"
#include "engine/render/animator.h"
#include "engine/scene/input.h"
#include "engine/ui/inspection.h"
#include "shell/sound/sound_manager.h"

void ProductView::Update() {
  if (!Input::WasPressed() || ui::IsFingerOverInterface()) return;
  const auto hit = Physics::Raycast(uiCamera->ScreenToRay(Input::Position()));
  if (!hit) return;

  // The body counts as well as the mouth beside it, which carries the tag.
  Object* visuals = hit->collider->object.Parent();
  const auto isCreature = [](const Object* part) {
    return part->HasTag(Tag::PlayerShark) || part->HasTag(Tag::Player);
  };
  // Stays null when the struck object has no parent, or when none of the parent's direct children
  // carries either tag.
  Animator* animator =
      visuals && std::ranges::any_of(visuals->Children(), isCreature) ? visuals->GetInChildren<Animator>() : nullptr;
  if (!animator) return;

  animator->SetTrigger("Attack");
  SoundManager::sharedInstance->PlaySFX(SoundManager::sharedInstance->GetRandomAttackSFX());
}
