#pragma once

#include "engine/ui/recycling_list.h"
#include "meta/shop/price_button.h"
#include "meta/shop/shop_listing.h"

class RemarksViewer;

/// One creature of the catalogue. Its button opens the creature's details.
class ProductItem : public Component {
 public:
  const DBProductInfo* productInfo = nullptr;

  Ref<Text> nameText;
  Ref<Image> productImage;
  Ref<Image> elementImage;
  Ref<Image> backgroundImage;
  Ref<RemarksViewer> starsHolder;
  Ref<PriceButton> btnBuyProduct;

  void AssignProductValues(const DBProductInfo& creature);
  void BuyCallBack();

 private:
  void Start() override { btnBuyProduct->button->OnClick(*this, &ProductItem::BuyCallBack); }
};

/// The creature catalogue: what the player can still buy. It takes the start screen's place, and brings that back when
/// it closes.
class BuyProduct : public Component, public ListDelegate {
 public:
  static inline Ref<BuyProduct> Instance;

  ShopListing::Creatures allProductInfo;

  Template productItemPrefab;
  Vec2 productItemSize{0};
  Ref<RecyclingList> myScroller;
  Ref<Button> crossButton;
  Ref<Text> txtCoin;
  /// Shown in place of an empty list.
  Ref<Object> soldOut;
  /// Fills the page under a short list.
  Ref<Object> restockTip;

  void UpdateScoreBar();
  void CrossCallback();

  int CellCount() override { return static_cast<int>(allProductInfo.size()); }
  float CellSize(int index) override;
  Object& CellView(RecyclingList& list, int index) override;

 private:
  void OnCreate() override;
  void Start() override;
};

Template BuyProductTemplate();
