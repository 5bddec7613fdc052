/*
 * Reports a player's milestones with running timers, and remembers in a file which were reached.
 * SetUserStatus opens the launch: it restarts the session clock, takes the device facts and a new
 * session id, and loads the vault. SendOnce then checks the vault, reports and stores, while each
 * report first brings the session and total play times up to date. Timers and counters live in the
 * preferences, the vault in a JSON file that is rewritten whole.
 */
#include "services/telemetry/user_stats.h"

#include <nlohmann/json.hpp>

#include "core/tag_manager.h"
#include "platform/files.h"
#include "platform/json.h"
#include "services/counters.h"
#include "services/local_clock.h"

namespace Marlo {
namespace {

constexpr std::string_view kSessionStartKey = "userstats_session_start_time";
constexpr std::string_view kSessionTimeKey = "userstats_current_session_time";
constexpr std::string_view kPlayTimeKey = "userstats_play_time";
constexpr std::string_view kFirstOpenKey = "userstats_first_open";
constexpr std::string_view kPlayStartKey = "Play_Start_Date";
constexpr std::string_view kBattleCounterKey = "userstats_battle_counter";

std::filesystem::path eventsVaultSavePath() { return TheDevice().DataFolder() / "eventsvault.json"; }

int GetSessionID() { return RaiseCounter("userstats_session_id"); }
int GetEventID() { return RaiseCounter("userstats_event_id"); }
int GetPlayTime() { return Prefs().GetInt(kPlayTimeKey); }
void SetSessionStartTime() { LocalClock::Stamp(kSessionStartKey); }
void SetCurrentSessionTime(int seconds) { Prefs().SetInt(kSessionTimeKey, seconds); }

// Whole seconds since the stamp, or 0 when there is none.
int GetSessionTime() {
  return static_cast<int>(LocalClock::TicksSince(kSessionStartKey).value_or(0) / LocalClock::kTicksPerSecond);
}

}  // namespace

UserStats& UserStats::GetInstance() { return ProcessState<UserStats>(); }

// Has to run before SendOnce. Until the vault is loaded the list is empty, so a known milestone
// would be reported again and the file replaced by a list of that one.
void UserStats::SetUserStatus() {
  SetSessionStartTime();
  SetCurrentSessionTime(0);
  currentSessionTime = 0;
  device = DeviceFacts::Read();
  Session_Id = GetSessionID();

  // The session id keeps an install with earlier launches from counting as new when the first-open
  // mark is missing.
  if (Prefs().GetInt(kFirstOpenKey) == 0 && Session_Id <= 1) {
    Prefs().SetInt(kPlayStartKey, AppDelegate::GetTime());
    Prefs().SetInt(kFirstOpenKey, 1);
    // Sent directly and not through SendOnce, as the vault is not loaded yet; the mark stored
    // above keeps it from repeating.
    SendUnpaidPlayerProgressionStatus("first_open");
  }
  ReadAndLoadEventsVault();
}

void UserStats::SendOnce(std::string_view event_name) {
  if (IsKeyPresent(event_name)) return;

  SendUnpaidPlayerProgressionStatus(event_name);
  // Stored even when the launch limit held the report back, so such a milestone is not sent later
  // if the limit rises.
  InsertKeyToEventsVault(event_name);
}

void UserStats::SendUnpaidPlayerProgressionStatus(std::string_view event_name) {
  if (Session_Id > TagManager::GetPlayerProgressMaxSessionId()) return;

  SetPlayTime();
  const std::string data = JoinFields({
      {"Event_Id", GetEventID()},
      {"Session_Id", Session_Id},
      {"Os_Version", device.os},
      {"Country", device.country},
      {"Language", device.language},
      {"Current_App_Version", device.appVersion},
      {"Session_Time", currentSessionTime},
      {"Play_Time", GetPlayTime()},
      {"Domain_Id", device.domain},
      {"Event_Name", event_name},
      {"Play_Start_Date", Prefs().GetInt(kPlayStartKey)},
  });
  sendDataToServer("send_unpaid_user_playerprogression_status", device.udid, data);
  SetCurrentSessionTime(currentSessionTime);
}

void UserStats::SetPlayTime() {
  // A clock that is set back takes no played time away.
  const int newSeconds = std::max(GetSessionTime() - currentSessionTime, 0);
  // At 40 seconds with 25 already counted, 15 are added to both the session and the stored total.
  // A second call in the same second adds nothing.
  currentSessionTime += newSeconds;
  Prefs().SetInt(kPlayTimeKey, GetPlayTime() + newSeconds);
}

void UserStats::OnQuit_UpdateUserStatsTimers() {
  SetPlayTime();
  SetCurrentSessionTime(currentSessionTime);
}

// Stores nothing: with 3 in the preferences it answers 3 and sets currentBattleCounter to 4,
// however often it is called. The count moves on when SetMiniGameBattleCounter writes a new one.
int UserStats::GetMiniGameBattleCounter() {
  const int stored = Prefs().GetInt(kBattleCounterKey);
  currentBattleCounter = stored + 1;
  return stored;
}

void UserStats::SetMiniGameBattleCounter(int battleCounter) { Prefs().SetInt(kBattleCounterKey, battleCounter); }

bool UserStats::IsKeyPresent(std::string_view key) const { return std::ranges::count(EventsVaultList, key) > 0; }

void UserStats::InsertKeyToEventsVault(std::string_view key) {
  EventsVaultList.emplace_back(key);
  SaveAndStoreEventsVault();
}

void UserStats::ReadAndLoadEventsVault() {
  const auto text = platform::ReadFile(eventsVaultSavePath());
  if (!text) return;

  try {
    // Text that does not parse, or is no list of strings, throws before the assignment and leaves
    // the list as it was.
    EventsVaultList = platform::ParseJson(*text).get<std::vector<std::string>>();
  } catch (const nlohmann::json::exception&) {
    platform::SetAside(eventsVaultSavePath());
  }
}

void UserStats::SaveAndStoreEventsVault() const {
  // Off the frame; a full disk tells at the next frame, and keeps no caller from finishing its match or its purchase.
  TheDevice().Writer().Replace(eventsVaultSavePath(), nlohmann::json(EventsVaultList).dump());
}

}  // namespace Marlo
