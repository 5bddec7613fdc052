#pragma once

#include <array>

#include "data/creatures/product_data.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

class ProductUpgrade;

struct StatsText {
  Ref<Text> txtCurrentValue;
  Ref<Text> txtNextValue;
};

/// The selected creature before and after its next evolution, which can be bought here.
class ProductEvolve : public Component {
 public:
  static inline Ref<ProductEvolve> instance;

  /// The level cap, power, health, attack and defence.
  std::array<StatsText, 5> statsText;
  Ref<Text> txtCurrentLevel;
  Ref<Text> txtNextLevel;
  /// The balance and the price, both in coins; a free evolution reads as the upgrade screen's.
  Ref<Text> txtOwnedBucks;
  Ref<Text> txtBucksCost;
  Ref<Image> imgResourceButtonImage;
  Ref<Button> btnEvolve;
  Ref<Button> btncrossCall;
  Ref<ProductUpgrade> productUpgrade;

  void Initialize(ProductRef data);
  void LoadResource(int resourcetype);
  void CrossCallback();
  void EvolveFXMethod() const;

 private:
  void Start() override;
  void ShowModels();
  void Evolve();

  ProductRef productData;
  int price = 0;
  Ref<Object> animCurentProduct;
  Ref<Object> animNextProduct;
};

Template ProductEvolveTemplate();
