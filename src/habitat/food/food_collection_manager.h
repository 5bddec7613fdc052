#pragma once

#include <vector>

#include "habitat/food/food.h"

namespace _Emberwood::Scripts {

/// The stack of food in the keeper's basket. It bends back as he runs and sways when he stops.
class FoodCollectionManager : public Component {
 public:
  static constexpr int kCapacity = 25;

  Ref<Object> foodStackStartTr;
  float nextFoodDistance = 1;
  Ref<Object> _foodCollection;
  Ref<Object> _foodHolder;

  void SetActiveFoodCollection(bool action);
  int GetAllFoodCount() const { return static_cast<int>(stack.size()); }
  bool HasAvailableFood() const { return !stack.empty(); }
  bool HasAvailableFood(FoodType foodType) const;
  /// Hands over the topmost item of that kind, or else the top one. Throws when the stack is empty.
  Food& GetAvailableFood(FoodType foodType);
  void ArrangeFoodOnFoodStack(Food& food, FoodType foodType);

 private:
  void Start() override { swayingTop = object.Position(); }
  void LateUpdate() override;
  Vec3 Slot(int index) const;

  /// The bottom item first.
  std::vector<Ref<Food>> stack;
  /// A weight on a spring behind the keeper, at the height of his feet.
  Vec3 swayingTop{0};
  Vec3 swayVelocity{0};
};

}  // namespace _Emberwood::Scripts
