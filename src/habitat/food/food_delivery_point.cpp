/*
 * Moves food from a counter to the keeper's stack at a steady pace while he stands in the trigger.
 * The trigger callbacks switch delivery on and off, Update runs the timer and the ring, and
 * DeliverFood swaps one counter item for a new one on the stack. An empty counter or a full stack
 * pauses the timer where it is.
 */
#include "habitat/food/food_delivery_point.h"

#include "arena/tags.h"
#include "engine/scene/time.h"
#include "habitat/keeper/player_controller.h"
#include "habitat/sound_manager.h"
#include "services/haptics/haptic_controller.h"

namespace _Emberwood::Scripts {

namespace {

constexpr float kItemsASecond = 1.6f;
constexpr float kHeadStart = 0.75f;

}  // namespace

void FoodDeliveryPoint::Start() {
  _foodCollectionManager = PlayerController::Instance->_foodCollectionManager;
  Switch(false);
}

void FoodDeliveryPoint::OnTriggerStay(Collider& other) {
  // The flag lets only the first call of a visit through; otherwise the timer would be set back to
  // its head start again and again.
  if (other.HasTag(Tag::Player) && !_isFoodDeliveryEnabled) Switch(true);
}

void FoodDeliveryPoint::OnTriggerExit(Collider& other) {
  if (other.HasTag(Tag::Player)) Switch(false);
}

void FoodDeliveryPoint::Switch(bool isOn) {
  _isFoodDeliveryEnabled = isOn;
  // The first item needs only 0.25 / 1.6, about 0.16 seconds; later ones take 1 / 1.6, about 0.63.
  _timeCount = isOn ? kHeadStart : 0;
  _imgFill->fillAmount = 0;
  _imgFill->object.Parent()->SetActive(isOn);
  // Stepping off doesn't put the basket away, since he may be carrying food.
  if (isOn) _foodCollectionManager->SetActiveFoodCollection(true);
}

void FoodDeliveryPoint::Update() {
  if (!_isFoodDeliveryEnabled || !counterFoods->HasFoodInCounter()) return;
  if (_foodCollectionManager->GetAllFoodCount() >= FoodCollectionManager::kCapacity) return;

  _timeCount += Time::Delta() * kItemsASecond;
  if (_timeCount >= 1) {
    _timeCount = 0;
    DeliverFood();
  }
  _imgFill->fillAmount = _timeCount;
}

void FoodDeliveryPoint::DeliverFood() {
  counterFoods->RemoveCounterFood();
  SoundManager::Play(&SoundManager::collectCrab);
  Marlo::HapticController::PlayHaptic(Marlo::HapticController::Type::Medium);

  Object& item = Instantiate(_foodPrefab, _deliverPointTr->Position(), kNoRotation);
  _foodCollectionManager->ArrangeFoodOnFoodStack(item.Require<Food>(), _FoodType);
}

}  // namespace _Emberwood::Scripts
