#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/telemetry/telemetry_record.h"

namespace Marlo {

/// Reports a new player's milestones during the first few launches, and keeps the events vault: the file of those that
/// have been reached.
class UserStats {
 public:
  static UserStats& GetInstance();

  /// Opens this launch and loads the vault.
  void SetUserStatus();
  /// Reports a milestone and puts it into the vault, unless it is there already.
  void SendOnce(std::string_view event_name);
  /// Does nothing after the last launch that the remote limit allows.
  void SendUnpaidPlayerProgressionStatus(std::string_view event_name);

  bool IsKeyPresent(std::string_view key) const;
  void InsertKeyToEventsVault(std::string_view key);

  int GetMiniGameBattleCounter();
  void SetMiniGameBattleCounter(int battleCounter);
  void OnQuit_UpdateUserStatsTimers();
  /// One more than GetMiniGameBattleCounter last answered.
  int currentBattleCounter = 0;

 private:
  void SetPlayTime();
  void ReadAndLoadEventsVault();
  void SaveAndStoreEventsVault() const;

  std::vector<std::string> EventsVaultList;
  /// As at this launch.
  DeviceFacts device;
  int Session_Id = 0;
  /// Seconds since this launch, as far as they have been added to the total play time.
  int currentSessionTime = 0;
};

}  // namespace Marlo
