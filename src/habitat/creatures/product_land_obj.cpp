/*
 * Makes a pen appear part by part and turns the keeper's contact with its trigger into servings.
 * The creature is looked up on first use and kept, and both entering and staying ask it whether it
 * can be served.
 */
#include "habitat/creatures/product_land_obj.h"

#include "arena/tags.h"
#include "engine/motion/tween.h"

namespace _Emberwood::Scripts {

void ProductLandObj::Start() {
  _collider->isTrigger = true;
  _collider->size = {40, 20, 40};
  UnlockProductLand();
}

Routine ProductLandObj::Appear() {
  tween::Sequence(*this).Append(tween::Scale(object, 0.2f, 0.25f)).Append(tween::Scale(object, kScale, 0.25f));
  // The creature comes with the first part, its pool, and never stands on the bare ground a frame before it.
  const Ref<Object> creature = &Creature().object;
  // Remembered so that a creature that was inactive before is not switched on here.
  const bool wasShown = creature->IsActiveSelf();
  creature->SetActive(false);
  for (const Ref<Object>& part : _allParts) {
    co_await NextFrame();
    part->SetActive(true);
    if (creature && wasShown) creature->SetActive(true);
  }
  // Covers an empty part list, for which the loop never runs.
  if (creature && wasShown) creature->SetActive(true);
}

Products& ProductLandObj::Creature() {
  if (!_products) _products = object.GetInChildren<Products>();
  return *_products;
}

void ProductLandObj::OnTriggerEnter(Collider& other) {
  if (other.HasTag(Tag::Player) && Creature().CanBeServed()) Creature().ServeFood();
}

void ProductLandObj::OnTriggerStay(Collider& other) {
  if (!other.HasTag(Tag::Player)) return;

  Creature().SetActivePlayPopUp(true);
  // Asked again during the stay, so a creature that gets hungry beside a waiting keeper is served
  // too.
  if (Creature().CanBeServed()) Creature().ServeFood();
}

void ProductLandObj::OnTriggerExit(Collider& other) {
  if (!other.HasTag(Tag::Player)) return;

  Creature().SetActivePlayPopUp(false);
  // Releases a serving that ran out of food; CanBeServed would stay false without it.
  Creature()._isFoodServing = false;
}

}  // namespace _Emberwood::Scripts
