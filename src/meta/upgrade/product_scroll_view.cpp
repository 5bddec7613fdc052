/*
 * Fills the strip of creatures and answers the choice of one. Refresh keeps an item for each
 * catalogue entry, and AssignValues marks it as owned, locked or open. Choose hands the creature
 * to the upgrade screen.
 */
#include "meta/upgrade/product_scroll_view.h"

#include "core/constants.h"
#include "data/app_delegate.h"
#include "data/player/resource_utility.h"
#include "engine/scene/engine.h"
#include "meta/upgrade/advert_discount.h"
#include "meta/upgrade/product_upgrade.h"
#include "shell/sound/sound_manager.h"

void ProductInfoItem::AssignValues(const DBProductInfo& creature, int index) {
  productInfo = &creature;
  object.name = std::to_string(creature.productid);
  const bool isMyProduct = ProductData::IsMyProductById(creature.productid);
  const bool isLocked = !isMyProduct && creature.level > AppDelegate::GetUserXp();

  imgProductIcon->sprite = ResourceUtility::GetIcon(creature.productid);
  imgProductIcon->color = isLocked ? Rgb(0x0A1630) : kWhite;
  object.GetInChildren<Image>()->color = isMyProduct ? boughtProduct : isLocked ? lockProduct : unLockProduct;
  // Marks the first three entries, 0 to 2, while they are unlocked and not yet owned.
  imgNewTag->SetActive(!isMyProduct && !isLocked && index <= 2);
  imgCheckMark->SetActive(isMyProduct && creature.productid == Prefs().GetInt(Constants::SelectedProdcutId));
}

void ProductInfoItem::Choose() {
  PlayTapSound();
  const int productId = productInfo->productid;
  // A creature earned by adverts is recorded as owned before the upgrade screen loads it.
  if (!ProductData::IsMyProductById(productId) && AdvertDiscount::For(*productInfo).IsEarned()) {
    ProductData::CreateProductInDatabase(productId, false, 1, "");
  }
  ProductUpgrade::sharedInstance->Initialize(AppDelegate::sharedManager().GetProductIndex(productId));
}

void ProductScrollView::OnCreate() {
  Instance = this;
  Refresh();
}

void ProductScrollView::Refresh() {
  const auto allProductInfo = AppDelegate::sharedManager().GetAllProduct();
  view->SetContentLength(pitch * allProductInfo.size());
  for (size_t index = 0; index < allProductInfo.size(); ++index) {
    // Existing items are reused, so only entries beyond them need a new one. With a pitch of 100,
    // the third stands at 250.
    if (index == allProductInfoItems.size()) {
      Object& item =
          Instantiate(productInfoItem, &view->content->object).SetLocalPosition({pitch * (index + 0.5f), 0, 0});
      allProductInfoItems.emplace_back(item.Require<ProductInfoItem>());
    }
    allProductInfoItems[index]->AssignValues(*allProductInfo[index], index);
  }
}

void ProductScrollView::SnapTo(int index) {
  Refresh();
  // The first two entries scroll to the start. With a pitch of 100, index 5 scrolls to 50 + 300 =
  // 350.
  view->ScrollTo(index < 2 ? 0 : 50 + pitch * (index - 2), 0.5f);
}
