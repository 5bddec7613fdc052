#pragma once

#include "engine/ui/recycling_list.h"
#include "meta/shop/model_window.h"
#include "meta/shop/roulette_page.h"
#include "meta/shop/shop_listing.h"

/// The roulette shop: sells a random creature of the page in view, dearer with each one owned. It also lets the player
/// choose among the creatures that they have.
class PanelZAVBuyProduct : public Component, public ListDelegate {
 public:
  static inline Ref<PanelZAVBuyProduct> sharedInstance;
  static constexpr int numberOfProductInCell = 9;
  static constexpr float kPageWidth = 550;

  ShopListing::Creatures allProductInfo;
  /// In coins.
  int buyProductValue = 100;

  Ref<RecyclingList> myScroller;
  Template ZAVBuyProductCellPrefabs;
  Ref<Button> btnCross;
  Ref<Button> btnBuyProduct;
  /// Stands in for the buy button while the price is not covered.
  Ref<Button> btnNotBuyProduct;
  Ref<Text> txtBuyProductValue;
  Ref<Text> txtCoinsValue;
  Ref<ModelWindow> animProduct;
  /// Behind the model; they flare when a creature is won.
  Ref<Object> prizeRays;

  void SetProductSelectUnSelect(const DBProductInfo& selectedProductInfo);
  void CrossCallBack();

  int CellCount() override;
  float CellSize(int /*index*/) override { return kPageWidth; }
  Object& CellView(RecyclingList& list, int index) override;

 private:
  void Start() override;
  void ShowPrice();
  void ShowSelectedModel();
  bool CanPay() const;
  std::span<const DBProductInfo* const> CreaturesOfPage(int page) const;
  std::vector<ZAVBuyProductItemCell*> VisiblePages() const;
  int CentralPage() const;

  void BuyCallBack();
  Routine Spin(ShopListing::Creatures arrAviableProductInfo);
  void Buy(const DBProductInfo& creature);

  /// The jumps that the highlight has left, the present one included.
  int buyScheduleCount = 0;
};

Template PanelZAVBuyProductTemplate();
