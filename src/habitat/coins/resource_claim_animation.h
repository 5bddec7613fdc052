#pragma once

#include <functional>
#include <list>

#include "engine/motion/tween.h"

namespace _Emberwood::Scripts {

/// Flies coins across the screen to the habitat's counter. It credits nothing itself, but a coin still in the air when
/// the level closes has its callback run then.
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
  void OnDestroy() override;
  Routine IEnumPlayClaimAnim3D(int amount, Vec3 startPos, std::function<void()> tweenCompleteCallBack);

  /// One for each coin promised and not yet arrived.
  std::list<std::function<void()>> arrivals;
};

}  // namespace _Emberwood::Scripts
