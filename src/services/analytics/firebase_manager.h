#pragma once

#include <functional>
#include <string_view>

namespace Marlo {

/// The game's door to analytics and remote configuration. The switches themselves are read through TagManager.
class FirebaseManager {
 public:
  static FirebaseManager& GetInstance();
  /// Makes this the service that TagManager asks. Once, at launch.
  static void ServeSwitches();

  /// From the first successful start on. Until then events are dropped and the switches answer their defaults.
  bool firebaseInitialized = false;
  /// Called after every fetch, successful or not.
  std::function<void()> FetchCompleteCallback;

  /// For every entry to level 0: counts it, starts analytics, fetches the configuration, then starts attribution.
  void Init();

  // Every "." becomes "_".
  void LogAnalyticsEvent(std::string_view eventName) const;
  void LogAnalyticsEvent(std::string_view eventName, std::string_view paramName, std::string_view paramValue) const;

  // These go to the service as they are, ready or not.
  void Analytics_ConversionValueUpdated(int conversionValue) const;
  void Analytics_LevelFinished(int levelCounter) const;
  void Analytics_LevelFailed(int levelCounter) const;
  void Analytics_Login() const;

 private:
  void InitializeFirebase();
  void SetGameRetentionData() const;
  void InitializeRemoteConfigData();
  void FetchDataAsync();
  void FetchComplete(bool succeeded) const;
  void RemoteConfigFetchComplete() const;
};

/// Short for FirebaseManager::GetInstance().LogAnalyticsEvent(eventName).
inline void LogEvent(std::string_view eventName) { FirebaseManager::GetInstance().LogAnalyticsEvent(eventName); }

}  // namespace Marlo
