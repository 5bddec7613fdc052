/*
 * Spawns coins under this object and tweens them to the destination, running a callback as each
 * coin of a 3D claim lands. Such a claim first books one callback per coin in the shared list,
 * then launches the coins 0.1 seconds apart. A landing removes its booking, and destruction runs
 * those that remain.
 */
#include "habitat/coins/resource_claim_animation.h"

#include "engine/render/camera.h"
#include "engine/scene/first_instance.h"
#include "engine/scene/random.h"

namespace _Emberwood::Scripts {

void ResourceClaimAnimation::OnCreate() { RegisterFirst(Instance, *this); }

void ResourceClaimAnimation::OnDestroy() {
  // The list is emptied before the first call, so a callback that touches `arrivals` cannot
  // disturb this loop.
  for (const std::function<void()>& arrived : std::exchange(arrivals, {})) {
    if (arrived) arrived();
  }
}

void ResourceClaimAnimation::PlayClaimAnim() {
  const Ref<Object> coin = Instantiate(_uiCoinPrefab, object.Position(), kNoRotation, &object);
  tween::Move(coin, _destinationTr->Position(), 1).OnComplete(*this, [coin] { coin->Destroy(); });
}

void ResourceClaimAnimation::PlayClaimAnim3DToUI(int amount, Vec3 startPos,
                                                 std::function<void()> tweenCompleteCallBack) {
  StartRoutine(IEnumPlayClaimAnim3D(amount, startPos, std::move(tweenCompleteCallBack)));
}

Routine ResourceClaimAnimation::IEnumPlayClaimAnim3D(int amount, Vec3 startPos,
                                                     std::function<void()> tweenCompleteCallBack) {
  constexpr int kMostCoins = 10;
  constexpr float kScatter = 100;
  const Vec3 start(Vec2(Ref(Camera::Main())->WorldToScreen(startPos)), 0);
  // An amount of 25 gives 10 coins and 3 gives 3; zero or less gives none, and then no callback
  // runs.
  const int count = std::max(std::min(amount, kMostCoins), 0);
  std::vector<std::list<std::function<void()>>::iterator> owed;
  // Every coin is booked before the first wait, so OnDestroy also settles those not launched yet.
  // List iterators stay valid while other entries come and go.
  for (int i = 0; i < count; ++i) owed.push_back(arrivals.insert(arrivals.end(), tweenCompleteCallBack));

  for (int i = 0; i < count; ++i) {
    if (i > 0) co_await Seconds(0.1f);

    const Ref<Object> coin = Instantiate(_uiCoinPrefab, start, kNoRotation, &object);
    const Tween flight = tween::Sequence(*this);
    // A lone coin flies straight to the counter; several scatter first, so that they do not travel
    // as one.
    if (amount > 1) {
      const Vec3 aside{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter), 0};
      flight.Append(tween::Move(coin, start + aside, 0.25f));
    }
    flight.Append(tween::Move(coin, _destinationTr->Position(), 0.5f).SetEase(Ease::InOutFlash));
    flight.OnComplete(*this, [this, coin, arrival = owed[i]] {
      coin->Destroy();
      // Copied out because erasing destroys the stored function, and erased before the call so
      // that OnDestroy cannot run it a second time.
      const std::function<void()> arrived = *arrival;
      arrivals.erase(arrival);
      if (arrived) arrived();
    });
  }
}

}  // namespace _Emberwood::Scripts
