/*
 * Sells a locked area for coins, paid one by one while the player stays in the trigger, or for a
 * watched advert. Both ways meet in UnlockLand, which brings the area to its open state, and then
 * in OnUnlockCompleteCallBack, which celebrates. Start calls UnlockLand alone for an area that the
 * save already has open. Subclasses change which rows are read and written and what opening means.
 */
#include "habitat/unlocking/abstract_unlock_land.h"

#include "arena/tags.h"
#include "data/player/resources_data.h"
#include "engine/physics/collider.h"
#include "habitat/coins/resource_manager.h"
#include "habitat/save/game_data_manager.h"
#include "habitat/sound_manager.h"
#include "services/adverts/ad_viewer.h"
#include "services/analytics/firebase_manager.h"
#include "services/haptics/haptic_controller.h"
#include "shell/sound/sound_manager.h"

namespace _Emberwood::Scripts {

using SaveSystem::GameDataManager;
namespace Haptics = Marlo::HapticController;

void AbstractUnlockLand::Start() {
  if (IsSavedOpen()) {
    UnlockLand(0);
    return;
  }

  _landBuyPrice = SavedPrice();
  _txtBuyPrice->text = std::to_string(_landBuyPrice);
  btnUnlockProductLandRewAd->OnClick(*this, &AbstractUnlockLand::RewardedAdCallBack);
  btnUnlockProductLandRewAd->object.SetActive(false);
}

bool AbstractUnlockLand::IsSavedOpen() const { return GameDataManager::Instance().IsProductLandUnlocked(_landId); }

// Land of the type IsLand has no price read from the save here: it keeps the one set on the
// component.
int AbstractUnlockLand::SavedPrice() const {
  if (landType == ProductLandType::IsLand) return _landBuyPrice;
  return GameDataManager::Instance().GetProductLandData(_landId).value().landUnlockPrice;
}

void AbstractUnlockLand::SaveLandData() {
  const auto& saves = GameDataManager::Instance();
  // The read is also what adds a missing default row; without it the save, which only replaces
  // rows, could have nothing to replace.
  if (landType != ProductLandType::IsLand && saves.GetProductLandData(_landId)) {
    saves.SaveProductLand({_landId, landType, _landBuyPrice});
  }
}

std::string AbstractUnlockLand::LedgerKey() const { return GameDataManager::LedgerKeyOfLand(_landId); }

void AbstractUnlockLand::OnTriggerStay(Collider& other) {
  // After a payment has ended for want of coins the flag stays set, so the player must step off
  // and on again to resume.
  if (!other.HasTag(Tag::Player) || _isUnlocking) return;

  _isUnlocking = true;
  // A payment left a moment ago may still be in a wait. It would find the flag set again and pay
  // alongside the new one.
  Stop(payment);
  payment = StartRoutine(IEnumUnlockLand(0.025f));
}

void AbstractUnlockLand::OnTriggerExit(Collider& /*other*/) {
  _isUnlocking = false;
  btnUnlockProductLandRewAd->object.SetActive(false);
}

Routine AbstractUnlockLand::IEnumUnlockLand(float delayTime) {
  // The opened square lingers for two seconds and can still be touched; a price of 0 ends the
  // routine before the button shows.
  if (_landBuyPrice <= 0) co_return;

  btnUnlockProductLandRewAd->object.SetActive(true);
  co_await Seconds(0.5f);
  while (_isUnlocking) {
    co_await Seconds(delayTime);
    if (_landBuyPrice <= 0 || ResourceManager::GetCurrentCoin() <= 0) co_return;

    PayOneCoin();
    if (_landBuyPrice > 0) continue;

    _isUnlocking = false;
    UnlockLand(2);
    _unlockEffect->Play();
    OnUnlockCompleteCallBack();
  }
}

void AbstractUnlockLand::PayOneCoin() {
  // The coin and the price that it leaves are one write; the save file follows off the frame.
  ResourceManager::PayCoin(LedgerKey(), --_landBuyPrice);
  Haptics::PlayHaptic(Haptics::Type::Light);
  // Sounds at every second coin: from a price of 3, at 2 and 0 but not at 1.
  if (_landBuyPrice % 2 == 0) SoundManager::Play(&SoundManager::habitatBuyProgression);
  SaveLandData();
  _txtBuyPrice->text = std::to_string(_landBuyPrice);
}

void AbstractUnlockLand::RewardedAdCallBack() {
  PlayTapSound();
  Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(Guarded([this](bool success) { RewAdCompleteCallBack(success); }),
                                                      "HabitatUnlock");
}

void AbstractUnlockLand::RewAdCompleteCallBack(bool success) {
  // Coins may have paid off the price while the advert ran; then the area is open already.
  if (!success || _landBuyPrice <= 0) return;

  btnUnlockProductLandRewAd->object.SetActive(false);
  _unlockEffect->Play();
  // Adds no coins, but passes a price of 0 under the area's ledger key.
  ResourcesData::sharedManager().AddCoins(0, false, LedgerKey(), 0);
  UnlockLand(0);
  OnUnlockCompleteCallBack();
}

void AbstractUnlockLand::UnlockLand(float destroyDelay) {
  _landCanvas->SetActive(false);
  _land->SetActive(true);
  _landBuyPrice = 0;
  SaveLandData();
  object.Destroy(destroyDelay);
}

void AbstractUnlockLand::OnUnlockCompleteCallBack() {
  SoundManager::Play(&SoundManager::unlockHabitat);
  Haptics::PlayHaptic(Haptics::Type::Rigid);
}

void AbstractUnlockLand::LogOnce(const std::string& name) {
  // The event's name is also the preference key, so a renamed event is logged once more.
  if (Prefs().HasKey(name)) return;

  Marlo::LogEvent(name);
  Prefs().SetInt(name, 1);
}

}  // namespace _Emberwood::Scripts
