#pragma once

#include "habitat/unlocking/abstract_unlock_land.h"

namespace _Emberwood::Scripts {

/// Opens a creature's pen.
class UnlockProductLand : public AbstractUnlockLand {
 private:
  void UnlockLand(float destroyDelay) override;
  void OnUnlockCompleteCallBack() override;
};

/// Raises an island, and clears the way to it.
class UnlockIsland : public AbstractUnlockLand {
 public:
  /// What bars the bridge.
  Ref<Object> _collider;
  IslandType isLandType{};

 private:
  bool IsSavedOpen() const override;
  int SavedPrice() const override;
  void SaveLandData() override;
  std::string LedgerKey() const override;
  void UnlockLand(float destroyDelay) override;
};

/// Clears away `_land`, which shuts off the far end of an island.
class UnlockIslandPortion : public AbstractUnlockLand {
 private:
  bool IsSavedOpen() const override;
  int SavedPrice() const override;
  void SaveLandData() override;
  std::string LedgerKey() const override;
  void UnlockLand(float destroyDelay) override;
  void OnUnlockCompleteCallBack() override;
};

}  // namespace _Emberwood::Scripts
