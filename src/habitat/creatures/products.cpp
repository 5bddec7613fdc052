/*
 * Runs a creature's round of hunger, serving, eating and reward. A timed routine opens the demand,
 * and serving then tosses items from the keeper's stack until the meal is full or no fitting food
 * is left. A full meal resets the state, pays through the bubble and starts the next wait for
 * hunger. The flags shared by these steps keep servings from overlapping and from starting between
 * meals.
 */
#include "habitat/creatures/products.h"

#include "core/tag_manager.h"
#include "engine/motion/tween.h"
#include "habitat/creatures/product_land_obj.h"
#include "habitat/extras/key_spawn_manager.h"
#include "habitat/extras/play_pop_up.h"
#include "habitat/game_manager.h"
#include "habitat/keeper/player_controller.h"
#include "habitat/sound_manager.h"
#include "habitat/tutorial/tutorial_manager.h"
#include "services/adverts/mobile_ads_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/haptics/haptic_controller.h"

namespace _Emberwood::Scripts {

namespace {

constexpr float kFirstHungerSeconds = 5;
constexpr float kHungerSeconds = 30;
constexpr int kCoinsAMeal = 20;
constexpr int kMealsAKey = 5;

FoodCollectionManager& KeepersStack() { return *PlayerController::Instance->_foodCollectionManager; }

}  // namespace

void Products::Start() {
  _productId = object.name;
  _foodBubblePop = object.GetInChildren<FoodBubblePopUp>();
  _productLandObj = object.GetInParent<ProductLandObj>();
  _servePointTr = object.Find("ServePointTr");
  animator = object.GetInChildren<Animator>();

  // Parented beside the land and not inside it, so the land's scaling does not reach the pop-up.
  _playPopUp = Instantiate(PrefabManager::Instance->playPopUpPrefab, _productLandObj->object.Parent());
  _playPopUp->Require<PlayPopUp>().Init(*this);

  _foodBubblePop->UpdateDemandedFoodCount(_demandedFood, kMeal);
  StartRoutine(WaitForNextFood(kFirstHungerSeconds));
}

void Products::Update() { _servePointTr->SetLocalRotation(kNoRotation); }

Routine Products::WaitForNextFood(float delayTime) {
  co_await Seconds(delayTime);
  // Set a second before the bubble opens. From here SetActivePlayPopUp does nothing, so a keeper
  // in the pen cannot bring back the pop-up that is hidden below.
  _isStarving = true;
  co_await Seconds(1);

  _playPopUp->SetActive(false);
  _foodBubblePop->foodBubble->SetActive(true);
  _FoodType = _foodBubblePop->GetNextFood();
  // Cleared last, so that CanBeServed can only turn true once the wanted food is known.
  _isFoodServed = false;
}

void Products::SetActivePlayPopUp(bool action) {
  if (_isFoodDelivered && !_isStarving) _playPopUp->SetActive(action);
}

bool Products::CanBeServed() const {
  return !_isFoodServing && !_isFoodServed && KeepersStack().HasAvailableFood(_FoodType);
}

void Products::ServeFood() {
  // Two servings at once would both count down the same demand.
  Stop(serving);
  serving = StartRoutine(IEnumServeFood());
}

Routine Products::IEnumServeFood() {
  _isFoodServing = true;
  while (KeepersStack().HasAvailableFood(_FoodType)) {
    Toss(KeepersStack().GetAvailableFood(_FoodType));
    // Counted at the toss, not at the swallow. The rest outlives a serving that runs out: after 2
    // items, the next serving starts with 3 to go.
    if (--_demandedFood <= 0) break;

    _foodBubblePop->UpdateDemandedFoodCount(_demandedFood, kMeal);
    co_await Seconds(0.1f);
  }

  if (_demandedFood <= 0) OnFoodDeliverComplete();
  // After a full meal the demand is back at 5, so this shows 0/5 for the next one.
  _foodBubblePop->UpdateDemandedFoodCount(_demandedFood, kMeal);
}

void Products::Toss(Food& food) {
  const bool isMeat = food._FoodType == FoodType::Chicken || food._FoodType == FoodType::RawStake;
  food.object.SetParent(_servePointTr.Get());
  food.object.SetLocalScale(isMeat ? 3 : 4);
  // The flight takes half a second and tosses are 0.1 seconds apart, so several items can be in
  // the air, and the last lands after OnFoodDeliverComplete has run.
  tween::JumpLocal(food.object, {}, 2, 1, 0.5f).OnComplete(*this, [this, item = Ref(food.object)] {
    item->Destroy();
    Swallow();
  });
}

void Products::Swallow() {
  SoundManager& sounds = *SoundManager::Instance;
  // The index wraps round: with 3 sounds, the fourth bite plays the first again. The list must not
  // be empty, as the remainder would divide by zero.
  sounds.PlaySFX(sounds.feedSoundList[_feedSoundIndex++ % sounds.feedSoundList.size()]);
  Marlo::HapticController::PlayHaptic(Marlo::HapticController::Type::Medium);
  animator->SetTrigger(animParam.attack);
  StartRoutine(ProductAnimSeq());
}

void Products::OnFoodDeliverComplete() {
  _isFoodDelivered = false;
  _feedSoundIndex = 0;
  // Raised before the two checks, which must see this meal counted: the fifth gives 5 % 5 == 0 and
  // so a key.
  ++GameManager::FoodServeCount();
  CheckForIntAd();
  CheckForKey();

  _foodBubblePop->foodBubble->SetActive(false);
  _isStarving = false;
  _isFoodServed = true;
  _isFoodServing = false;
  _demandedFood = kMeal;
  // The two routines run side by side. The reward ends after about 3 seconds and hunger returns
  // after 30; the play pop-up is allowed in between.
  StartRoutine(_foodBubblePop->IEnumGiveReward(kCoinsAMeal, [this] { GiveRewardEndCallBack(); }));
  StartRoutine(WaitForNextFood(kHungerSeconds));

  if (!TutorialManager::IsComplete()) TutorialManager::Instance->EndTutorial();
}

void Products::CheckForIntAd() const {
  auto& adverts = Marlo::MobileAdsManager::GetInstance();
  const int mealsAnAdvert = TagManager::GetFoodServeToIntAD();
  // Zero turns these adverts off, and testing it first keeps it out of the remainder.
  if (mealsAnAdvert == 0 || GameManager::FoodServeCount() % mealsAnAdvert != 0) return;
  if (!adverts.IsInterstitialAdAvialable()) return;

  Marlo::MobileAdsManager::ReportInterstitial("SharkFeed");
  Marlo::LogEvent("SharkFeedIntAdView");
  adverts.ShowInterstitial();
}

void Products::CheckForKey() const {
  if (GameManager::FoodServeCount() % kMealsAKey == 0) KeySpawnManager::Instance->SpawnKey(_productLandObj->object);
}

}  // namespace _Emberwood::Scripts
