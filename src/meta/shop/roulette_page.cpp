/*
 * Shows one page of creatures in reusable slots and switches the marks on them. The list recycles
 * pages, so Show has to set everything that an earlier creature left behind, the glow included.
 */
#include "meta/shop/roulette_page.h"

#include "core/constants.h"
#include "core/store_panel.h"
#include "data/creatures/product_data.h"
#include "engine/scene/engine.h"
#include "meta/shop/panel_zav_buy_product.h"
#include "shell/sound/sound_manager.h"

void ZAVBuyProductItemCellItem::Start() {
  // The creature is looked up at the tap, since the slot may have changed hands since Start.
  btnSeletedProduct->OnClick(*this, [this] {
    if (ProductData::TotalActiveProductCount(productInfo->productid) == 0) return;
    PlayTapSound();
    PanelZAVBuyProduct::sharedInstance->SetProductSelectUnSelect(*productInfo);
  });
}

void ZAVBuyProductItemCellItem::Show(const DBProductInfo& creature) {
  productInfo = &creature;
  imgProduct->sprite = imgLitProduct->sprite = StorePanel::GetFrontFaceImage(creature.productid);
  txtLevel->text = std::to_string(creature.level);
  imgLocked->SetActive(ProductData::TotalActiveProductCount(creature.productid) == 0);
  imgCellSelected->SetActive(creature.productid == Prefs().GetInt(Constants::SelectedProdcutId));
  imgCellGlow->SetActive(false);
}

void ZAVBuyProductItemCell::Show(std::span<const DBProductInfo* const> creatures) {
  numberOfProduct = static_cast<int>(creatures.size());
  for (int index = 0; const Ref<Slot>& slot : zavBuyProductItemCellItem) {
    slot->object.SetActive(index < numberOfProduct);
    if (index < numberOfProduct) slot->Show(*creatures[index]);
    ++index;
  }
}

// The member pointer names the overlay to switch: lock, selection or glow. Slots past
// numberOfProduct are skipped because their productInfo is null or left over from another page.
void ZAVBuyProductItemCell::Mark(const DBProductInfo* creature, Ref<Object> Slot::*mark, bool shown) {
  for (const Ref<Slot>& slot : std::span(zavBuyProductItemCellItem).first(numberOfProduct)) {
    if (!creature || creature->productid == slot->productInfo->productid) ((*slot).*mark)->SetActive(shown);
  }
}
