#include "habitat/coins/coin_effect.h"

#include "engine/physics/collider.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "habitat/coins/resource_claim_animation.h"
#include "habitat/coins/resource_manager.h"
#include "habitat/keeper/player_controller.h"
#include "habitat/sound_manager.h"
#include "services/haptics/haptic_controller.h"

namespace _Emberwood::Scripts {

void CoinEffect::SetCoinAndPlayCoinEffect(int numOfCoin, float radius, float yValue) {
  _numOfCoin = numOfCoin;
  PlayCoinEffect(radius, yValue);
}

void CoinEffect::PlayCoinEffect(float radius, float yValue) {
  const auto scatter = [radius] { return radius * std::cos(static_cast<float>(Random::Range(0, 360))); };
  SoundManager::Play(&SoundManager::coinFlipping);

  for (int i = 0; i < _numOfCoin; ++i) {
    auto& coin = Instantiate(_coinPrefab, _coinJumPoint->Position(), kNoRotation, &object).Require<CoinPrefab>();
    coin.coinEffect = this;
    _coinList.emplace_back(coin.object);
    tween::JumpLocal(coin.object, Walkable({scatter(), yValue, scatter()}), 4, 1, 1).OnComplete(coin, [&coin] {
      coin.EnabledCollection();
    });
  }
}

Vec3 CoinEffect::Walkable(Vec3 local) const {
  const Ref<PlayerController> keeper = PlayerController::Instance;
  if (!keeper) return local;

  // A coin that would fall into a pen's water, onto a counter or behind a fence lands where the keeper is stopped on
  // his way to it, or a little short of that, so that such coins lie in a band and not in a row.
  constexpr float kMostShortfall = 1.5f;
  const Vec3 spot = object.TransformPoint(local);
  const Vec3 start = keeper->object.Position();
  Vec3 reached = keeper->WayTowards(spot);
  const Vec3 back = (start - reached) * Vec3(1, 0, 1);
  if (glm::distance(Vec2(reached.x, reached.z), Vec2(spot.x, spot.z)) > 0.1f && glm::length(back) > 0) {
    reached += Normalized(back) * std::min(glm::length(back), Random::Range(0.0f, kMostShortfall));
  }
  return object.InverseTransformPoint({reached.x, spot.y, reached.z});
}

void CoinEffect::OnDestroy() {
  // Those already picked up are paid as they reach the counter, or by the claim animation as the level closes.
  if (!_coinList.empty()) ResourceManager::AddCoin(static_cast<int>(std::exchange(_coinList, {}).size()));
}

void CoinEffect::RemoveFromList() {
  if (!_coinList.empty()) _coinList.pop_back();
  if (_coinList.empty()) object.Destroy();
}

void CoinPrefab::SetColliderEnabled(bool enabled) {
  if (auto* collider = object.Get<Collider>()) collider->SetEnabled(enabled);
}

void CoinPrefab::EnabledCollection() {
  SetColliderEnabled(true);
  _collectEnabled = true;
}

void CoinPrefab::Collect(Ref<Object> _transform) {
  SetColliderEnabled(false);
  if (_transform) _coinTrPosition = _transform->Position();
  _isTweening = true;
}

void CoinPrefab::Update() {
  constexpr float kHomingRate = 8, kCaughtDistance = 1.5f;
  object.Rotate({0, _speed * Time::Delta(), 0});
  if (!_collectEnabled || !_isTweening) return;

  object.SetPosition(Lerp(object.Position(), _coinTrPosition, Time::Delta() * kHomingRate));
  if (glm::distance(object.Position(), _coinTrPosition) >= kCaughtDistance) return;

  _isTweening = false;
  Marlo::HapticController::PlayHaptic(Marlo::HapticController::Type::Medium);
  SoundManager::Play(&SoundManager::habitatBuyProgression);
  ResourceClaimAnimation::Instance->PlayClaimAnim3DToUI(1, _coinTrPosition, TweenCompleteCallBack);
  coinEffect->RemoveFromList();
  object.Destroy();
}

void CoinPrefab::TweenCompleteCallBack() {
  ResourceManager::AddCoin(1, false);
  SoundManager::Play(&SoundManager::coinFlyToStorage);
}

void CoinPrefab::OnCollisionEnter(Collider& other) {
  if (!other.object.Get<CoinPrefab>()) object.Require<Rigidbody>().drag = 20;
}

}  // namespace _Emberwood::Scripts
