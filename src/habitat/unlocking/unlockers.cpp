/*
 * Gives three kinds of area their own way to open on top of the shared payment. Pens use the
 * base's rows, while islands and portions each redirect the reads, the writes and the ledger key
 * to rows of their own. These overrides must agree on the kind of row, or a price would be paid in
 * one place and read from another.
 */
#include "habitat/unlocking/unlockers.h"

#include "engine/scene/engine.h"
#include "habitat/creatures/product_land_obj.h"
#include "habitat/keeper/player_controller.h"
#include "habitat/save/game_data_manager.h"
#include "services/telemetry/user_stats.h"

namespace _Emberwood::Scripts {

using SaveSystem::GameDataManager;

void UnlockProductLand::UnlockLand(float destroyDelay) {
  // The id goes in before the base activates the land, so that whatever runs on activation finds
  // it.
  _land->Require<ProductLandObj>().productLandId = _landId;
  AbstractUnlockLand::UnlockLand(destroyDelay);
  LogOnce("UnlockHabiat_" + _landId);
}

void UnlockProductLand::OnUnlockCompleteCallBack() {
  constexpr int kMostReported = 6;
  AbstractUnlockLand::OnUnlockCompleteCallBack();

  PlayerController& keeper = *PlayerController::Instance;
  // Four units along both x and z at his own height: a square at x 10, z 20 puts him at x 14, z
  // 24.
  keeper.object.SetPosition({object.Position().x + 4, keeper.object.Position().y, object.Position().z + 4});
  // That is in the water of the land just opened: he steps out onto its rim.
  keeper._characterController->Move(Vec3(0));

  // Counts the pens opened by the player, not those found open at the start. The seventh still
  // raises the count but reports nothing.
  const int owned = Prefs().GetInt("ProductLandOwnCount") + 1;
  if (owned <= kMostReported) Marlo::UserStats::GetInstance().SendOnce(fmt::format("Island_Buy_{}", owned));
  Prefs().SetInt("ProductLandOwnCount", owned);
}

bool UnlockIsland::IsSavedOpen() const { return GameDataManager::Instance().IsIsLandUnlocked(_landId); }

int UnlockIsland::SavedPrice() const {
  return GameDataManager::Instance().GetIsLandData(_landId).value().islandUnlockPrice;
}

void UnlockIsland::SaveLandData() {
  const auto& saves = GameDataManager::Instance();
  if (saves.GetIsLandData(_landId)) saves.SaveIsLand({_landId, isLandType, _landBuyPrice});
}

std::string UnlockIsland::LedgerKey() const { return GameDataManager::LedgerKeyOfIsland(_landId); }

void UnlockIsland::UnlockLand(float destroyDelay) {
  AbstractUnlockLand::UnlockLand(destroyDelay);
  // An island may have no barrier.
  if (_collider) _collider->SetActive(false);
  LogOnce("UnlockIsland_" + _landId);
}

bool UnlockIslandPortion::IsSavedOpen() const { return GameDataManager::Instance().IsIsLandPortionUnlocked(_landId); }

int UnlockIslandPortion::SavedPrice() const {
  return GameDataManager::Instance().GetIsLandPortionData(_landId).value().unlockPrice;
}

void UnlockIslandPortion::SaveLandData() {
  const auto& saves = GameDataManager::Instance();
  if (saves.GetIsLandPortionData(_landId)) saves.SaveIsLandPortion({_landId, _landBuyPrice});
}

std::string UnlockIslandPortion::LedgerKey() const { return GameDataManager::LedgerKeyOfPortion(_landId); }

// Leaves out the base's version, which would show `_land` and save. Nothing is written here.
void UnlockIslandPortion::UnlockLand(float destroyDelay) {
  _landCanvas->SetActive(false);
  _land->SetActive(false);
  _landBuyPrice = 0;
  object.Destroy(destroyDelay);
}

void UnlockIslandPortion::OnUnlockCompleteCallBack() {
  AbstractUnlockLand::OnUnlockCompleteCallBack();
  // Relies on UnlockLand having run first: the price is 0 by now, and that is what marks the
  // portion as paid in its row.
  SaveLandData();
}

}  // namespace _Emberwood::Scripts
