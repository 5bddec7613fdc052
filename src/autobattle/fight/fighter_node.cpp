/*
 * Works out a creature's figures for the battle and shows them at its place on the field. The
 * constructor of FighterObjects settles health, age and scale once. LoadFighter shares that
 * record, makes the model, turns and fits it, then fills in badge, level and bar. The node only
 * reads the record, so whoever changes the health must call updateProgressBar afterwards.
 */
#include "autobattle/fight/fighter_node.h"

#include "core/constants.h"
#include "data/app_delegate.h"
#include "data/creatures/objects.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/kit/theme.h"

namespace {

/// The first two champions look grown up whatever their level.
bool IsEarlyChampionBattle(int battleId) { return battleId == 5 || battleId == 10; }

float ScaleOfAge(int age) { return age == Objects::kLegendaryAge ? 1.3f : age == Objects::kAdultAge ? 1.15f : 1.0f; }

}  // namespace

// The parameter is moved away first, so the later initialisers read productData instead. They run
// in the order in which the header declares the fields, and several build on an earlier one:
// maxHealth on health, ageLevel on productLevel, the scale on ageLevel.
FighterObjects::FighterObjects(ProductRef creature, bool isOwned)
    : productData(std::move(creature)),
      isOwned(isOwned),
      fighterAttributes(FighterAttributes::Create(productData)),
      health(fighterAttributes.health),
      maxHealth(health),
      productLevel(isOwned ? productData->myProduct.my_level : productData->myFighter.fighter_level),
      ageLevel(!isOwned && IsEarlyChampionBattle(AppDelegate::sharedManager().selectedBattle)
                   ? Objects::kAdultAge
                   : Objects::ProductAgeLevel(productLevel)),
      fighterScaleFactor(ScaleOfAge(ageLevel)) {}

void FighterNode::LoadFighter(std::shared_ptr<const FighterObjects> _fighterObjects) {
  fighterObjects = std::move(_fighterObjects);
  const ProductData& creature = *fighterObjects->productData;

  animFighter = AnimPreFabsList::Instance->GetAnimObject(creature.productInfo->productid, fighterObjects->ageLevel,
                                                         false, fighterHolder.Get());
  animFighter->SetLocalScale(animFighterBaseScale * fighterObjects->fighterScaleFactor);
  SetRotation(fighterObjects->isOwned);
  // Comes after the scale and the turn, since both change the bounds that it measures.
  FitModel();

  const Sprite badge = Resources::LoadSprite(fmt::format(
      "{}fighter-level-element-{}", Constants::folderResourcesImagesElementLevelBG, creature.productInfo->elementid));
  imgLevelShow->sprite = badge;
  imgLevelShow->object.Require<Rect>().SetSize(badge ? Vec2(badge->width, badge->height) : Vec2(0));
  lblLevel->text = std::to_string(creature.myFighter.fighter_level);
  imgProgressBar->color = fighterObjects->isOwned ? theme::kGo : theme::kDanger;
  updateProgressBar();
}

void FighterNode::updateProgressBar() {
  // Widened to 64 bits, so that the factor for display can't overflow an int.
  const int64_t health = fighterObjects->health;
  const int64_t whole = fighterObjects->maxHealth;
  lblHealth->text = fmt::format("{}/{}", health * kShownHealthFactor, whole * kShownHealthFactor);
  imgProgressBar->fillAmount = whole > 0 ? static_cast<float>(health) / static_cast<float>(whole) : 0;
}

void FighterNode::FitModel() {
  if (fitSize.x <= 0 || fitSize.y <= 0) return;
  // Undoes the fit of an earlier load, which would otherwise enter the measurement.
  fighterHolder->SetLocalScale(1);
  std::optional<Bounds> box;
  for (const MeshRenderer* part : animFighter->GetAllInChildren<MeshRenderer>()) {
    if (!part->mesh) continue;
    const Bounds each = part->mesh->GetBounds().Transformed(part->object.WorldMatrix());
    box = box ? Bounds{glm::min(box->min, each.min), glm::max(box->max, each.max)} : each;
  }
  if (!box) return;

  // Seen from the field camera, which looks down a little: height is mostly the model's own, plus some depth.
  const Vec3 size = box->max - box->min;
  const Vec2 seen{size.x, 0.91f * size.y + 0.41f * size.z};
  // A young one fills 80 % of the box, a legend all of it.
  constexpr float kYoungShare = 0.8f, kLargestAgeScale = 1.3f;
  // An adult's 1.15 gives 0.15 / 0.3 = 0.5, and so a share of 0.9.
  const float grown = (fighterObjects->fighterScaleFactor - 1) / (kLargestAgeScale - 1);
  const float share = kYoungShare + (1 - kYoungShare) * grown;
  // The tighter side decides. A box of 2 by 2 and a model seen as 1 by 1.6 give min(2, 1.25),
  // which for an adult becomes 1.125.
  const float scale = share * std::min(fitSize.x / seen.x, fitSize.y / seen.y);
  fighterHolder->SetLocalScale(scale);
  // Its middle, not its origin, stands at the node, so that it keeps clear of the plate.
  const float above = box->Centre().y - fighterHolder->Position().y;
  // The height was measured at scale 1, so it is scaled too: 0.8 at 1.125 lowers the holder by
  // 0.9.
  fighterHolder->SetLocalPosition(fighterHolder->LocalPosition() - kUp * (above * scale));
}

void FighterNode::SetRotation(bool isOwned) { animFighter->SetLocalRotation(Euler(0, isOwned ? 90 : 270, 0)); }
