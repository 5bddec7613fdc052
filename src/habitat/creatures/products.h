#pragma once

#include <string>

#include "engine/render/animator.h"
#include "habitat/creatures/food_bubble_pop_up.h"

namespace _Emberwood::Scripts {

/// A creature in its pen: it gets hungry, eats from the keeper's stack and pays for the meal.
class Products : public Component {
 public:
  static constexpr int kMeal = 5;

  /// The name of its object: a catalogue id.
  std::string _productId;
  /// A serving has begun. One that ran out of food stays so until the keeper leaves.
  bool _isFoodServing = false;

  /// It asks for something that the keeper carries, and is not being served.
  bool CanBeServed() const;
  /// Takes the place of a serving that is still running.
  virtual void ServeFood();
  /// Only between the end of a reward and the next hunger.
  void SetActivePlayPopUp(bool action);

 protected:
  static constexpr struct { std::string_view idle, walk, attack; } animParam{"Idle", "Walk", "Attack"};

  void Start() override;
  virtual Routine ProductAnimSeq() { co_return; }

  Ref<Animator> animator;
  bool _isStarving = false;

 private:
  void Update() override;
  Routine WaitForNextFood(float delayTime);
  Routine IEnumServeFood();
  void Toss(Food& food);
  void Swallow();
  void OnFoodDeliverComplete();
  void CheckForIntAd() const;
  void CheckForKey() const;
  void GiveRewardEndCallBack() { _isFoodDelivered = true; }

  Ref<Object> _servePointTr;
  Ref<FoodBubblePopUp> _foodBubblePop;
  Ref<ProductLandObj> _productLandObj;
  Ref<Object> _playPopUp;
  FoodType _FoodType{};
  int _demandedFood = kMeal;
  /// Fed, and not asking again yet.
  bool _isFoodServed = true;
  /// The last feeding's reward has ended.
  bool _isFoodDelivered = false;
  size_t _feedSoundIndex = 0;
  TaskId serving{};
};

}  // namespace _Emberwood::Scripts
