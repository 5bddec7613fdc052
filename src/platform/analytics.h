#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <variant>

#include "platform/mailbox.h"

namespace platform {

/// The desktop's analytics, install attribution and store review: each report is a line of analytics.jsonl. A full file
/// becomes analytics.old.jsonl, in place of the one before.
class Analytics {
 public:
  using Params = std::map<std::string, std::variant<int, std::string>>;
  enum class DependencyStatus { Available, UnavailableOther };

  static constexpr size_t kMostBytes = 512 << 10;

  // The service's standard names.
  static constexpr const char* kEventAppOpen = "app_open";
  static constexpr const char* kEventLevelEnd = "level_end";
  static constexpr const char* kEventLogin = "login";
  static constexpr const char* kParameterLevelName = "level_name";
  static constexpr const char* kParameterSuccess = "success";

  Analytics(const std::filesystem::path& dataFolder, Mailbox& mailbox);

  /// Events are dropped while this is off.
  bool isCollectionEnabled = true;
  /// How long a player may stay away within one session, for a service that counts sessions.
  std::chrono::minutes sessionTimeout{0};

  /// Available when the file can be written.
  void CheckDependencies(std::function<void(DependencyStatus)> done);
  void LogEvent(std::string_view name, const Params& params = {});

  /// Reports a session to the attribution account; nothing without one. The key itself is never written.
  void ConnectAttribution(std::string_view apiKey);

  // The two steps of the store's review flow. Each answers whether it went without an error.
  void RequestReviewFlow(std::function<void(bool)> done);
  void LaunchReviewFlow(std::function<void(bool)> done);

 private:
  bool Append(std::string_view event, const Params& params);
  bool Open();

  const std::filesystem::path file;
  Mailbox& mailbox;
  std::ofstream stream;
};

}  // namespace platform
