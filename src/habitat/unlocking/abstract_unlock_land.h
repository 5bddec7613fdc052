#pragma once

#include <optional>
#include <string>

#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "habitat/save/game_data.h"

namespace _Emberwood::Scripts {

/// The square before a locked area. While the keeper stands on it, his coins flow into the price, one a frame and each
/// saved at once; an advert opens the area outright.
class AbstractUnlockLand : public Component {
 public:
  /// The area's row in the save file.
  std::string _landId;
  ProductLandType landType{};
  /// Shown when the area opens; a portion's is hidden instead.
  Ref<Object> _land;
  Ref<ParticleSystem> _unlockEffect;
  /// Coins still to pay.
  int _landBuyPrice = 0;
  Ref<Text> _txtBuyPrice;
  /// The sign.
  Ref<Object> _landCanvas;
  Ref<Button> btnUnlockProductLandRewAd;

  void RewardedAdCallBack();
  void RewAdCompleteCallBack(bool success);

 protected:
  // These three go by the creature lands' rows unless overridden.
  virtual bool IsSavedOpen() const;
  /// Throws when the area has no row.
  virtual int SavedPrice() const;
  virtual void SaveLandData();
  /// Where the wallet's ledger keeps the price along with the coins paid into it.
  virtual std::string LedgerKey() const;

  virtual void UnlockLand(float destroyDelay);
  /// After the player has opened the area; not when the level finds it open.
  virtual void OnUnlockCompleteCallBack();
  /// Logs the analytics event unless this install has logged it before.
  static void LogOnce(const std::string& name);

 private:
  void Start() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  Routine IEnumUnlockLand(float delayTime);
  void PayOneCoin();

  /// A payment runs, or has stalled on an empty wallet.
  bool _isUnlocking = false;
  TaskId payment{};
};

}  // namespace _Emberwood::Scripts
