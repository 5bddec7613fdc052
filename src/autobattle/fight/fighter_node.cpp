#include "autobattle/fight/fighter_node.h"

#include "core/constants.h"
#include "data/app_delegate.h"
#include "data/creatures/objects.h"
#include "engine/render/texture.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/kit/theme.h"

namespace {

/// The first two champions look grown up whatever their level.
bool IsEarlyChampionBattle(int battleId) { return battleId == 5 || battleId == 10; }

float ScaleOfAge(int age) { return age == Objects::kLegendaryAge ? 1.3f : age == Objects::kAdultAge ? 1.15f : 1.0f; }

}  // namespace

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

  const Sprite badge = Resources::LoadSprite(fmt::format(
      "{}fighter-level-element-{}", Constants::folderResourcesImagesElementLevelBG, creature.productInfo->elementid));
  imgLevelShow->sprite = badge;
  imgLevelShow->object.Require<Rect>().SetSize(badge ? Vec2(badge->width, badge->height) : Vec2(0));
  lblLevel->text = std::to_string(creature.myFighter.fighter_level);
  imgProgressBar->color = fighterObjects->isOwned ? theme::kGo : theme::kDanger;
  updateProgressBar();
}

void FighterNode::updateProgressBar() {
  const int64_t health = fighterObjects->health;
  const int64_t whole = fighterObjects->maxHealth;
  lblHealth->text = fmt::format("{}/{}", health * kShownHealthFactor, whole * kShownHealthFactor);
  imgProgressBar->fillAmount = whole > 0 ? static_cast<float>(health) / static_cast<float>(whole) : 0;
}

void FighterNode::SetRotation(bool isOwned) { animFighter->SetLocalRotation(Euler(0, isOwned ? 90 : 270, 0)); }
