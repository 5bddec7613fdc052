/*
 * Takes food off a counter at random and brings each item back later. RemoveCounterFood hides an
 * active entry and starts Regrow, which waits, shows the item at the chute and slides it to its
 * old place. The list's order carries no meaning, since it is shuffled at each removal.
 */
#include "habitat/food/counter_foods.h"

#include <glm/gtc/constants.hpp>

#include "engine/motion/tween.h"
#include "engine/scene/time.h"
#include "habitat/food/extension_methods.h"

namespace _Emberwood::Scripts {

void Bobbing::Start() { phase = Random::Value(); }

void Bobbing::Update() {
  // The phase is a share of one cycle, from 0 up to 1; at 0.25 the object is at its full height.
  // The local position is overwritten, so the swing is about the parent's origin.
  phase = glm::fract(phase + Time::Delta() / seconds);
  object.SetLocalPosition(kUp * height * std::sin(phase * glm::two_pi<float>()));
}

void CounterFoods::Start() {
  for (const Ref<Object>& item : counterFoodTrList) {
    counterFoodList.push_back({item});
    item->SetRotation(Euler(0, static_cast<float>(Random::Range(0, 360)), 0));
  }
}

bool CounterFoods::HasFoodInCounter() const { return std::ranges::any_of(counterFoodList, &CounterFoodData::isActive); }

void CounterFoods::RemoveCounterFood() {
  ExtensionMethods::ShuffleList(counterFoodList);
  const auto entry = std::ranges::find_if(counterFoodList, &CounterFoodData::isActive);
  if (entry == counterFoodList.end()) return;

  entry->foodTr->SetActive(false);
  entry->isActive = false;
  StartRoutine(Regrow(entry->foodTr));
}

Routine CounterFoods::Regrow(Ref<Object> item) {
  co_await Seconds(static_cast<float>(Random::Range(12, 28)));

  // The resting place must be read before the item is moved to the chute below.
  const Ref<Bobbing> bobbing = item->GetInChildren<Bobbing>();
  const Vec3 position = item->Position();
  const Quat rotation = item->Rotation();
  bobbing->SetEnabled(false);
  item->SetPosition(_regenerateTr->Position()).SetLocalScale(0.7f).SetRotation(kNoRotation).SetActive(true);
  // Found by its object, because shuffles during the wait may have moved the entry. From here on
  // the item can be taken, even while it slides.
  std::ranges::find(counterFoodList, item, &CounterFoodData::foodTr)->isActive = true;

  tween::Scale(item, 1, 5);
  // The look and the second move start together, so the slide lasts about 1 + 4 + 1 = 6 seconds,
  // half the shortest wait.
  tween::Sequence(*this)
      .Append(tween::Move(item, _straightMoveTr->Position(), 1))
      .Append(tween::LookAt(item, position, 0.01f))
      .Join(tween::Move(item, position, 4))
      .AppendCallback([bobbing] { bobbing->SetEnabled(true); })
      .Append(tween::RotateTo(item, rotation, 1));
}

}  // namespace _Emberwood::Scripts
