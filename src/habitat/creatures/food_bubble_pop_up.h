#pragma once

#include <functional>
#include <vector>

#include "engine/ui/graphic.h"
#include "habitat/food/food.h"

namespace _Emberwood::Scripts {

class ProductLandObj;

struct FoodIcon {
  FoodType foodType{};
  Sprite foodIcon;
};

/// The bubble in which a creature asks for food, and the payer of its reward.
class FoodBubblePopUp : public Component {
 public:
  Ref<Object> foodBubble;
  Ref<Image> _imgFoodIcon;
  Ref<Text> _txtDemandedFoodCount;
  Template _coinEffect;
  /// The first is what the creature eats.
  std::vector<FoodIcon> dragonFoodIconList;

  /// Shows the food to ask for, and answers it.
  FoodType GetNextFood() { return SetFoodType(dragonFoodIconList); }
  /// `foodCount` items are still wanted, out of `demandedFoodCount`.
  void UpdateDemandedFoodCount(int foodCount, int demandedFoodCount);
  /// Bursts the coins, times the booster's factor, over the land.
  Routine IEnumGiveReward(int rewardValue, std::function<void()> giveRewardEndCallBack);

 private:
  void Start() override;
  FoodType SetFoodType(const std::vector<FoodIcon>& list);

  Ref<ProductLandObj> _productLandObj;
};

}  // namespace _Emberwood::Scripts
