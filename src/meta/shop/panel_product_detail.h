#pragma once

#include "data/creatures/db_product_info.h"
#include "meta/shop/model_window.h"
#include "meta/shop/price_button.h"

/// A creature of the catalogue, close up: its model, its stats at level 1 and the button that buys it.
class PanelProductDetail : public Component {
 public:
  static inline Ref<PanelProductDetail> Instance;
  /// The catalogue level of a creature that only chests give.
  static constexpr int kChestOnlyLevel = -99;

  const DBProductInfo* productInfo = nullptr;

  Ref<ModelWindow> animProduct;
  Ref<Text> txtProductName;
  Ref<Text> txtHealthAmount;
  Ref<Text> txtAttackAmount;
  Ref<Text> txtDefenceAmount;
  Ref<Text> txtSpeedAmount;
  Ref<Text> txtPWR;
  Ref<PriceButton> btnBuy;
  Ref<Button> btnPlay;
  Ref<Button> btnGoToChest;
  Ref<Button> btnCross;

  /// The creature must outlive the panel, as the catalogue's rows do.
  void InitializeProductDetail(const DBProductInfo& creature);
  void BuyCallBack();
  /// Leaves the shop for the campaign map.
  void PlayCallback();
  void GoToChestCallback() { CrossCallBack(); }
  void CrossClicked();
  void CrossCallBack();

 private:
  void OnCreate() override;
  void Start() override;
};

Template PanelProductDetailTemplate();
