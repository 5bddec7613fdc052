/*
 * Keeps the carried food in a vector whose index is also the slot height, and bends the pile with
 * a spring. Adding and taking tween the items themselves, while the sway shifts only their models
 * through Displace, so the two don't disturb each other. The basket is put away when the last item
 * is taken.
 */
#include "habitat/food/food_collection_manager.h"

#include "engine/motion/tween.h"
#include "engine/scene/time.h"
#include "habitat/keeper/player_anim_controller.h"
#include "habitat/tutorial/tutorial_manager.h"

namespace _Emberwood::Scripts {

void FoodCollectionManager::SetActiveFoodCollection(bool action) {
  auto& animation = object.Require<PlayerAnimController>();
  action ? animation.PlayAnimIdleWithBasket() : animation.PlayAnimIdle();
  _foodCollection->SetActive(action);
}

bool FoodCollectionManager::HasAvailableFood(FoodType foodType) const {
  return std::ranges::any_of(stack, [&](const Ref<Food>& food) { return food->_FoodType == foodType; });
}

Food& FoodCollectionManager::GetAvailableFood(FoodType foodType) {
  // Starts at the top and walks down only if the kind is present, so the search can't run below 0.
  // With an empty stack the index is -1, which at() turns into a huge one and throws.
  int index = GetAllFoodCount() - 1;
  if (HasAvailableFood(foodType)) {
    while (stack[index]->_FoodType != foodType) --index;
  }
  Food& taken = *stack.at(index);
  stack.erase(stack.begin() + index);
  // A jump or drop still under way would go on moving the item after it is handed over, and the
  // last sway would leave its model off centre.
  tween::KillAll(taken.object);
  taken.Displace({});

  // With five items and number 2 taken, the former 3 and 4 drop to slots 2 and 3.
  for (; index < GetAllFoodCount(); ++index) {
    tween::MoveLocal(stack[index]->object, Slot(index), 0.8f).SetEase(Ease::OutBounce);
  }
  if (stack.empty()) SetActiveFoodCollection(false);
  return taken;
}

void FoodCollectionManager::ArrangeFoodOnFoodStack(Food& food, FoodType foodType) {
  constexpr int kMostBeforeSecondLesson = 4;
  food._FoodType = foodType;
  food.object.SetParent(_foodHolder.Get());
  food.object.SetLocalScale(1).SetLocalRotation(Euler(0, foodType == FoodType::SmallFish_1 ? -90 : 0, 0));
  // The slot is worked out before the item joins the stack, so the count is the new item's index.
  // The capacity is left to the caller to check.
  tween::JumpLocal(food.object, Slot(GetAllFoodCount()), 0.25f, 1, 0.5f);
  stack.emplace_back(food);

  if (GetAllFoodCount() > kMostBeforeSecondLesson && !TutorialManager::IsComplete()) {
    TutorialManager::Instance->SecondTutorial();
  }
}

Vec3 FoodCollectionManager::Slot(int index) const {
  return {0, foodStackStartTr->LocalPosition().y + nextFoodDistance * static_cast<float>(index), 0};
}

void FoodCollectionManager::LateUpdate() {
  constexpr float kStiffness = 70, kDamping = 6, kBend = 1.9f;
  // Damping 6 is far below the critical 2 * sqrt(70), about 16.7, so the weight overshoots and
  // swings when the keeper stops.
  swayVelocity += ((object.Position() - swayingTop) * kStiffness - swayVelocity * kDamping) * Time::Delta();
  swayingTop += swayVelocity * Time::Delta();

  const Vec3 lag = swayingTop - object.Position();
  for (size_t i = 0; i < stack.size(); ++i) {
    // The bend grows with height to the power 1.5: item 0 stays put, and item 16 of 25 gets 0.64 *
    // 0.8 * 1.9, about 0.97 of the lag.
    const float height = static_cast<float>(i) / kCapacity;
    stack[i]->Displace(lag * kBend * height * std::sqrt(height));
  }
}

}  // namespace _Emberwood::Scripts
