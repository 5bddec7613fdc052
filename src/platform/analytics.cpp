/*
 * Appends reports to a log file as lines of JSON, opening it when first needed and moving it aside
 * when full. The event, attribution and review calls all write through Append, which relies on
 * Open; callers that want an answer get it through the mailbox.
 */
#include "platform/analytics.h"

#include <nlohmann/json.hpp>

namespace platform {

Analytics::Analytics(const std::filesystem::path& dataFolder, Mailbox& mailbox)
    : file(dataFolder / "analytics.jsonl"), mailbox(mailbox) {}

void Analytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
  mailbox.Post([this, done] { done(Open() ? DependencyStatus::Available : DependencyStatus::UnavailableOther); });
}

void Analytics::LogEvent(std::string_view name, const Params& params) {
  if (isCollectionEnabled) Append(name, params);
}

void Analytics::ConnectAttribution(std::string_view apiKey) {
  if (!apiKey.empty()) Append("attribution_connect", {});
}

void Analytics::RequestReviewFlow(std::function<void(bool)> done) {
  mailbox.Post([this, done] { done(Open()); });
}

void Analytics::LaunchReviewFlow(std::function<void(bool)> done) {
  mailbox.Post([this, done] { done(Append("store_review", {})); });
}

bool Analytics::Open() {
  // A stream that has failed is opened afresh, so one bad write doesn't end the log for the whole
  // run.
  if (stream.is_open() && stream) return true;

  // `ate` puts the position at the end at once, where Append reads it as the file's size.
  stream = std::ofstream(file, std::ios::app | std::ios::ate);
  return stream.good();
}

bool Analytics::Append(std::string_view event, const Params& params) {
  nlohmann::json record{{"event", event}, {"params", nlohmann::json::object()}};
  for (const auto& [name, value] : params) {
    std::visit([&](const auto& each) { record["params"][name] = each; }, value);
  }
  // Text that isn't valid UTF-8 has its bad bytes replaced; the library's default would throw.
  const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

  // In a file of 524200 bytes, a line of 100 would pass the limit of 524288, so it starts a new
  // file.
  if (Open() && static_cast<size_t>(stream.tellp()) + line.size() > kMostBytes) {
    stream.close();
    std::error_code error;
    std::filesystem::rename(file, file.parent_path() / "analytics.old.jsonl", error);
    if (error) return false;
  }
  return Open() && stream << line << std::flush;
}

}  // namespace platform
