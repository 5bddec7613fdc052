/*
 * Drives the food bubble: its pulse, its icon and its count, and the timed payment for a finished
 * meal. The payment waits a second, bursts the coins over the land, and calls back two seconds
 * later.
 */
#include "habitat/creatures/food_bubble_pop_up.h"

#include "engine/motion/tween.h"
#include "habitat/coins/coin_effect.h"
#include "habitat/creatures/product_land_obj.h"
#include "habitat/extras/coin_booster_ad_reward.h"

namespace _Emberwood::Scripts {

void FoodBubblePopUp::Start() {
  foodBubble->SetActive(false);
  tween::Scale(foodBubble, 1.2f, 0.5f).SetLoops(kForever, Loop::Yoyo);
}

FoodType FoodBubblePopUp::SetFoodType(const std::vector<FoodIcon>& list) {
  // The list must not be empty, or at() throws.
  _imgFoodIcon->sprite = list.at(0).foodIcon;
  return list.at(0).foodType;
}

void FoodBubblePopUp::UpdateDemandedFoodCount(int foodCount, int demandedFoodCount) {
  // With 3 of 5 still wanted this shows 2/5, the part already given.
  _txtDemandedFoodCount->text = fmt::format("{}/{}", demandedFoodCount - foodCount, demandedFoodCount);
}

Routine FoodBubblePopUp::IEnumGiveReward(int rewardValue, std::function<void()> giveRewardEndCallBack) {
  if (!_productLandObj) _productLandObj = object.GetInParent<ProductLandObj>();
  co_await Seconds(1);

  // Read after the wait, so a boost that begins or ends during that second counts.
  const int multiplier = CoinBoosterAdReward::CoinBoosterMultiplier();
  Object& burst = Instantiate(_coinEffect, &_productLandObj->object);
  // Placed before it plays, so that its coins are aimed in the space that they land in.
  burst.SetLocalPosition({0, 2.2f, 0}).SetLocalScale(1 / ProductLandObj::kScale);
  // A reward of 20 under a factor of 2 bursts 40.
  burst.Require<CoinEffect>().SetCoinAndPlayCoinEffect(rewardValue * multiplier, multiplier < 2 ? 4 : 7, 1);
  co_await Seconds(2);

  if (giveRewardEndCallBack) giveRewardEndCallBack();
}

}  // namespace _Emberwood::Scripts
