#pragma once

#include "engine/scene/object.h"

namespace _Emberwood::Scripts {

enum class FoodType { DragonFruit, SmallFish_1, Chicken, RawStake };

/// An item that is carried or served. Its first child is its model.
class Food : public Component {
 public:
  FoodType _FoodType{};

  /// Shows the model that far, in the world, from the item's own place.
  void Displace(Vec3 offset) { object.Child(0).SetPosition(object.Position() + offset); }
};

}  // namespace _Emberwood::Scripts
