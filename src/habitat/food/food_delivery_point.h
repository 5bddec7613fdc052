#pragma once

#include "engine/ui/graphic.h"
#include "habitat/food/counter_foods.h"
#include "habitat/food/food_collection_manager.h"

namespace _Emberwood::Scripts {

/// The spot before a counter: while the keeper stands there, its food jumps onto his stack.
class FoodDeliveryPoint : public Component {
 public:
  FoodType _FoodType{};
  Template _foodPrefab;
  Ref<Object> _deliverPointTr;
  /// The progress ring. Its parent is shown and hidden.
  Ref<Image> _imgFill;
  Ref<CounterFoods> counterFoods;

 private:
  void Start() override;
  void Update() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Switch(bool isOn);
  void DeliverFood();

  Ref<FoodCollectionManager> _foodCollectionManager;
  bool _isFoodDeliveryEnabled = false;
  /// The ring's progress, 0 to 1.
  float _timeCount = 0;
};

}  // namespace _Emberwood::Scripts
