#pragma once

#include <vector>

#include "habitat/coins/i_collectable.h"

namespace _Emberwood::Scripts {

/// A burst of coins to pick up. It goes with the last of them, and when the level closes it credits those left lying.
class CoinEffect : public Component {
 public:
  Template _coinPrefab;
  Ref<Object> _coinJumPoint;

  /// They land at the height `yValue`, up to `radius` away along x and along z, in the burst's space.
  void SetCoinAndPlayCoinEffect(int numOfCoin, float radius, float yValue);
  /// Counts one coin as collected.
  void RemoveFromList();

 private:
  void OnDestroy() override;
  void PlayCoinEffect(float radius, float yValue);
  /// The point itself, or the nearest to it on the keeper's way there. Both in the burst's space.
  Vec3 Walkable(Vec3 local) const;

  int _numOfCoin = 10;
  std::vector<Ref<Object>> _coinList;
};

/// A spinning coin, which flies to the keeper and from there to the counter, where it is credited.
class CoinPrefab : public Component, public ICollectable {
 public:
  Ref<CoinEffect> coinEffect;

  void Collect(Ref<Object> _transform) override;
  /// It has landed.
  void EnabledCollection();
  /// Runs after the coin itself is gone.
  static void TweenCompleteCallBack();

 private:
  void Update() override;
  void OnCollisionEnter(Collider& other) override;
  void SetColliderEnabled(bool enabled);

  /// Degrees a second.
  float _speed = 150;
  Vec3 _coinTrPosition{0};
  bool _collectEnabled = false;
  bool _isTweening = false;
};

}  // namespace _Emberwood::Scripts
