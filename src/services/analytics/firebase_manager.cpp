/*
 * Starts analytics and remote configuration, then passes the game's events to the service.
 * Start-up is a chain: the dependency check leads to the session options and the ready flag, then
 * to the default values and a fetch. When the fetch ends, with either result, the completion
 * callback runs and attribution starts. If the dependency check fails, the chain ends there with
 * an error in the log.
 */
#include "services/analytics/firebase_manager.h"

#include "core/constants.h"
#include "core/core_hooks.h"
#include "core/log.h"
#include "core/tag_manager.h"
#include "platform/analytics.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "services/analytics/tenjin_manager.h"
#include "services/counters.h"
#include "services/local_clock.h"

namespace Marlo {
namespace {

using platform::Analytics;

constexpr std::string_view kFirstOpenKey = "firstOpenTimeStamp";
constexpr std::string_view kLastRetentionKey = "lastTimeRetentionTimeStamp";

Analytics& Sdk() { return TheDevice().Analytics(); }

// Other characters stay as they are: "shop.open.1" becomes "shop_open_1".
std::string WithoutDots(std::string_view text) {
  std::string name(text);
  std::ranges::replace(name, '.', '_');
  return name;
}

/// Calendar days on the device, from the day of a stored time stamp to today.
int DaysSince(std::string_view key) {
  // Days are counted by date and not by 24 hours: a stamp from 23:50 yesterday gives 1 at 00:10
  // today.
  return AppDelegate::GetNumberOfDaysDifference(LocalClock::DayOf(Prefs().GetInt(key)), LocalClock::Today());
}

// One level end sends two events. Finishing level 7 sends the standard level-end event with
// "Success", and also "level_finished_7", which carries the number in its name.
void LogLevelEnd(int levelCounter, std::string outcome, std::string_view eventPrefix) {
  Sdk().LogEvent(Analytics::kEventLevelEnd,
                 {{Analytics::kParameterLevelName, levelCounter}, {Analytics::kParameterSuccess, std::move(outcome)}});
  Sdk().LogEvent(fmt::format("{}{}", eventPrefix, levelCounter));
}

}  // namespace

FirebaseManager& FirebaseManager::GetInstance() { return ProcessState<FirebaseManager>(); }

void FirebaseManager::ServeSwitches() {
  CoreHooks& hooks = CoreHooks::Instance();
  // Both hooks look up their service when they are called, so they can be installed before Init
  // has run.
  hooks.isRemoteConfigReady = [] { return GetInstance().firebaseInitialized; };
  hooks.remoteValue = [](std::string_view key) { return TheDevice().Config().GetString(key); };
}

void FirebaseManager::Init() {
  // Counted before the dependency check, so a session counts even when analytics cannot start.
  RaiseCounter(Constants::SessionCounter);
  Sdk().CheckDependencies([this](Analytics::DependencyStatus dependencyStatus) {
    if (dependencyStatus == Analytics::DependencyStatus::Available) {
      InitializeFirebase();
    } else {
      platform::WriteLog(platform::Severity::Error,
                         "FirebaseManager -> Could not resolve all dependencies: UnavailableOther");
    }
  });
}

void FirebaseManager::InitializeFirebase() {
  Sdk().isCollectionEnabled = true;
  Sdk().sessionTimeout = std::chrono::minutes(30);
  // This must be set before the retention step. LogAnalyticsEvent drops events while it is false,
  // yet the day's time stamp would still be stored, and that day's event would be lost.
  firebaseInitialized = true;
  Sdk().LogEvent(Analytics::kEventAppOpen);
  RunHandler([this] { SetGameRetentionData(); });
  InitializeRemoteConfigData();
}

void FirebaseManager::SetGameRetentionData() const {
  // Once a day, and not again for a day that a clock set back returns to: the day of the last event stays the last.
  if (Prefs().GetInt(kLastRetentionKey) != 0 && DaysSince(kLastRetentionKey) <= 0) return;

  // Written once and then kept. On the first run the difference below is 0 and the event is
  // "retentionDay00"; a start three days later sends "retentionDay03".
  if (!Prefs().HasKey(kFirstOpenKey)) Prefs().SetInt(kFirstOpenKey, AppDelegate::GetTime());
  // A clock set back before the first open counts as its day.
  LogAnalyticsEvent(fmt::format("retentionDay{:02}", std::max(DaysSince(kFirstOpenKey), 0)));
  // The test at the top compares this stamp with today, so a second start on the same day sends
  // nothing.
  Prefs().SetInt(kLastRetentionKey, AppDelegate::GetTime());
}

void FirebaseManager::InitializeRemoteConfigData() {
  platform::TextMap defaults;
  for (const TagManager::Default& entry : TagManager::Defaults()) defaults.emplace(entry.key, entry.AsText());
  // firebaseInitialized is already true, so switches are now read from the configuration. The
  // defaults go in before the fetch so that listed keys have a value while it runs.
  TheDevice().Config().SetDefaults(std::move(defaults));
  FetchDataAsync();
}

void FirebaseManager::FetchDataAsync() {
  TheDevice().Config().Fetch([this](bool succeeded) { FetchComplete(succeeded); });
}

void FirebaseManager::FetchComplete(bool succeeded) const {
  // Activation comes before the callback and before TenjinManager, which reads its switch in Init,
  // so both see the fetched values. After a failed fetch they work with the values already in
  // place.
  if (succeeded) TheDevice().Config().Activate();
  RemoteConfigFetchComplete();
}

void FirebaseManager::RemoteConfigFetchComplete() const {
  // The callback is optional, and calling an empty std::function would throw.
  if (FetchCompleteCallback) FetchCompleteCallback();
  TenjinManager::Instance->Init();
}

void FirebaseManager::LogAnalyticsEvent(std::string_view eventName) const {
  if (firebaseInitialized) Sdk().LogEvent(WithoutDots(eventName));
}

void FirebaseManager::LogAnalyticsEvent(std::string_view eventName, std::string_view paramName,
                                        std::string_view paramValue) const {
  if (firebaseInitialized) Sdk().LogEvent(WithoutDots(eventName), {{WithoutDots(paramName), WithoutDots(paramValue)}});
}

void FirebaseManager::Analytics_ConversionValueUpdated(int conversionValue) const {
  Sdk().LogEvent("conversion_value_updated", {{"Conversion_Value", conversionValue}});
}

void FirebaseManager::Analytics_LevelFinished(int levelCounter) const {
  LogLevelEnd(levelCounter, "Success", "level_finished_");
}

void FirebaseManager::Analytics_LevelFailed(int levelCounter) const {
  LogLevelEnd(levelCounter, "Fail", "level_failed_");
}

void FirebaseManager::Analytics_Login() const {
  Log::L("Logging a login event.");
  Sdk().LogEvent(Analytics::kEventLogin);
}

}  // namespace Marlo
