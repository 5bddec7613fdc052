#pragma once

#include <functional>

#include "engine/motion/tween.h"

namespace _Emberwood::Scripts {

/// Flies coins across the screen to the habitat's counter. It credits nothing itself.
class ResourceClaimAnimation : public Component {
 public:
  static inline Ref<ResourceClaimAnimation> Instance;

  Template _uiCoinPrefab;
  Ref<Object> _destinationTr;

  /// At most ten coins, from a point of the world. The callback runs as each one arrives.
  void PlayClaimAnim3DToUI(int amount, Vec3 startPos, std::function<void()> tweenCompleteCallBack);
  /// One coin from this object's own place.
  void PlayClaimAnim();

 private:
  void OnCreate() override;
  Routine IEnumPlayClaimAnim3D(int amount, Vec3 startPos, std::function<void()> tweenCompleteCallBack);
};

}  // namespace _Emberwood::Scripts
