#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace _Emberwood::Scripts {

/// Lifts and lowers its object about its parent, each in its own time.
class Bobbing : public Component {
 public:
  float height = 0.08f;
  float seconds = 2.2f;

 private:
  void Start() override;
  void Update() override;

  float phase = 0;
};

struct CounterFoodData {
  Ref<Object> foodTr;
  /// It can be taken.
  bool isActive = true;
};

/// The food afloat on a counter. What is taken comes down the chute again after a while.
class CounterFoods : public Component {
 public:
  /// Each holds a Bobbing.
  std::vector<Ref<Object>> counterFoodTrList;
  Ref<Object> _regenerateTr;
  Ref<Object> _straightMoveTr;

  bool HasFoodInCounter() const;
  void RemoveCounterFood();

 private:
  void Start() override;
  Routine Regrow(Ref<Object> item);

  std::vector<CounterFoodData> counterFoodList;
};

}  // namespace _Emberwood::Scripts
