/*
 * Shows one owned creature as a card and lets a tap move it in or out of the campaign team.
 * AssignProductValues sets the card's parts afresh, as the list reuses cards for other creatures.
 * A tap changes the fighter's order first, then the picker's slot, and last the card's own mark,
 * which is read back from the fighter.
 */
#include "autobattle/team/choose_fighter_item.h"

#include "autobattle/team/new_choose_team.h"
#include "core/constants.h"
#include "core/store_panel.h"
#include "core/tag_manager.h"
#include "data/player/resource_utility.h"
#include "shell/sound/sound_manager.h"

void ChooseFighterItem::Start() {
  chooseTeam = object.GetInParent<NewChooseTeam>();
  selectFigtherButton->OnClick(*this, &ChooseFighterItem::OnClickFighterItem);
}

void ChooseFighterItem::AssignProductValues(ProductRef _productData) {
  productData = std::move(_productData);
  myID = productData->myProduct.my_productid;

  const DBProductInfo& kind = *productData->productInfo;
  productImage->sprite = StorePanel::GetFrontFaceImage(kind.productid);
  elementImage->sprite = ResourceUtility::GetElementFlagImage(kind.elementid);
  cellImage->sprite = Resources::LoadSprite(
      fmt::format("{}btn-product-cell-element-{}", Constants::folderResourcesImagesElementIcon, kind.elementid));
  // With 3 stars the children 0, 1 and 2 are on and the rest off; both are set, as a reused card
  // may have shown more.
  for (int star = 0; star < starsHolder->ChildCount(); ++star) starsHolder->Child(star).SetActive(star < kind.star);

  const int owned = ProductData::TotalActiveProductCount(kind.productid);
  ownedCountText->text = owned > 1 ? fmt::format("x{}", owned) : "";
  txtName->text = kind.product_name;
  txtLevel->text = fmt::format("Level {}", productData->myFighter.fighter_level);
  UpdateSelection();
}

void ChooseFighterItem::UpdateSelection() {
  isSelected = productData->myFighter.GetFighterOrder(BattleType::Campaign) != -1;
  selectedTick->SetActive(isSelected);
  selectedShade->SetActive(isSelected);
}

void ChooseFighterItem::OnClickFighterItem() {
  DBMyFighter& fighter = productData->myFighter;
  // The order is read before the removal, since the picker needs it to empty the right slot; -1
  // means not in the team.
  if (const int order = fighter.GetFighterOrder(BattleType::Campaign); order != -1) {
    fighter.RemoveFighterFromTeam(BattleType::Campaign);
    chooseTeam->RemoveSelectedFighter(order);
  } else if (const std::optional<int> slot = chooseTeam->FirstFreeSlot()) {
    fighter.AddFighterInTeam(BattleType::Campaign, *slot);
    chooseTeam->AddSelectedFighter(productImage->sprite, *slot);
  } else {
    // The team is full: nothing has changed, so the mark is left alone.
    PlaySound(SoundManager::Clip("Denied"));
    return;
  }
  PlayTapSound();
  UpdateSelection();
}
