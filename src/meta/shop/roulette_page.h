#pragma once

#include <span>

#include "data/creatures/db_product_info.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

/// One creature on a page of the roulette. A tap selects it, if the player has it.
class ZAVBuyProductItemCellItem : public Component {
 public:
  const DBProductInfo* productInfo = nullptr;

  Ref<Image> imgProduct;
  Ref<Text> txtLevel;
  Ref<Object> imgLocked;
  Ref<Object> imgCellSelected;
  Ref<Object> imgCellGlow;
  /// The same picture on the glow, which covers the lock.
  Ref<Image> imgLitProduct;
  Ref<Button> btnSeletedProduct;

  void Show(const DBProductInfo& creature);

 private:
  void Start() override;
};

/// One page of the roulette. An operation given a creature acts on the slot that holds it; given null, on every slot.
class ZAVBuyProductItemCell : public Component {
 public:
  std::vector<Ref<ZAVBuyProductItemCellItem>> zavBuyProductItemCellItem;
  /// The slots in use.
  int numberOfProduct = 0;

  void Show(std::span<const DBProductInfo* const> creatures);

  void SetProductSelected(const DBProductInfo* creature) { Mark(creature, &Slot::imgCellSelected, true); }
  void SetProductUnSelected(const DBProductInfo* creature) { Mark(creature, &Slot::imgCellSelected, false); }
  void SetAllProductSelected() { SetProductSelected(nullptr); }
  void SetAllProductUnSelected() { SetProductUnSelected(nullptr); }
  void SetProductGlow(const DBProductInfo* creature = nullptr) { Mark(creature, &Slot::imgCellGlow, true); }
  void SetProductUnGlow(const DBProductInfo* creature = nullptr) { Mark(creature, &Slot::imgCellGlow, false); }
  void SetBuyProduct(const DBProductInfo* creature) { Mark(creature, &Slot::imgLocked, false); }

 private:
  using Slot = ZAVBuyProductItemCellItem;

  void Mark(const DBProductInfo* creature, Ref<Object> Slot::*mark, bool shown);
};
