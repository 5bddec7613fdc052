#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "habitat/creatures/products.h"

namespace _Emberwood::Scripts {

/// A creature's pen: the creature is served while the keeper stands in it.
class ProductLandObj : public Component {
 public:
  /// Of its object, once it has appeared.
  static constexpr float kScale = 0.25f;

  /// Shown one by one when the land appears.
  std::vector<Ref<Object>> _allParts;
  Ref<Collider> _collider;
  std::string productLandId;

  void UnlockProductLand() { StartRoutine(Appear()); }

 private:
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  Routine Appear();
  Products& Creature();

  Ref<Products> _products;
};

}  // namespace _Emberwood::Scripts
