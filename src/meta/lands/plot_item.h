#pragma once

#include "data/player/resource_list.h"
#include "meta/shop/price_button.h"

struct DBFarmInfo;
struct DBProductsLandInfo;

/// What the cards of lands and of farms share: one price, which is both shown and charged, or the level that it needs.
class PlotItem : public Component {
 public:
  Ref<PriceButton> priceButton;
  /// Its parent is shown in the price's place.
  Ref<Text> levelRequirement;

 protected:
  void ShowPrice(ResourceAmount newPrice, int newLevel);
  /// Charges the price and calls `create`, as one change. A level too low raises an alert; too little money only with
  /// `alertsWhenShort`.
  void Buy(bool alertsWhenShort, const std::function<void()>& create, Object& picture);

 private:
  ResourceAmount price;
  int requiredLevel = 0;
  /// For a moment after a purchase, so that a double tap buys once.
  bool isResting = false;
};

class LandItem : public PlotItem {
 public:
  Ref<Text> txtLandName;
  Ref<Text> txtLandCapacity;
  Ref<Image> imgLand;
  Ref<Image> imgElement;
  Ref<Image> imgBackground;
  Ref<Button> btnBuyLand;

  void AssignLandValues(const DBProductsLandInfo& row);
  void BuyCallBack();

 private:
  void Start() override;

  const DBProductsLandInfo* productLandInfo = nullptr;
};

class FarmItem : public PlotItem {
 public:
  Ref<Text> txtFarmName;
  Ref<Image> imgFarm;
  Ref<Button> btnBuyFarm;

  void AssignFarmValues(const DBFarmInfo& row);
  void BuyCallback();

 private:
  void Start() override;

  const DBFarmInfo* farmInfo = nullptr;
};
