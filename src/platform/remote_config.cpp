#include "platform/remote_config.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/file_writer.h"
#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

/// The switches read 1 as on.
std::optional<std::string> AsText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  if (value.is_boolean()) return std::to_string(static_cast<int>(value.get<bool>()));
  return {};
}

}  // namespace

RemoteConfig::RemoteConfig(std::string url, std::filesystem::path file, HttpClient& http, Mailbox& mailbox,
                           FileWriter& writer)
    : url(std::move(url)),
      file(std::move(file)),
      http(http),
      mailbox(mailbox),
      writer(writer),
      activated(LoadTextMap(this->file)) {}

void RemoteConfig::Fetch(std::function<void(bool)> done) {
  constexpr std::string_view kFileScheme = "file://";
  if (url.empty()) {
    mailbox.Post([done] { done(false); });
  } else if (url.starts_with(kFileScheme)) {
    const std::string path = PercentDecode(url.substr(kFileScheme.size()));
    mailbox.Post([this, done, path] { done(Accept(ReadFile(path).value_or(""))); });
  } else {
    http.Get(url, [this, done](const HttpResponse& response) {
      done(response.error.empty() && response.status == 200 && Accept(response.body));
    });
  }
}

bool RemoteConfig::Accept(std::string_view json) {
  const auto root = nlohmann::json::parse(json, nullptr, false);
  if (!root.is_object()) {
    WriteLog(Severity::Warning, "the remote configuration is no JSON object; the earlier values stay");
    return false;
  }

  TextMap values;
  for (const auto& [key, value] : root.items()) {
    if (auto text = AsText(value)) {
      values.insert_or_assign(key, std::move(*text));
    } else {
      WriteLog(Severity::Warning, fmt::format("the remote value of {} is no text, number or boolean; it is passed over",
                                              nlohmann::json(key).dump()));
    }
  }
  fetched = std::move(values);
  return true;
}

void RemoteConfig::Activate() {
  if (!fetched || *fetched == activated) return;

  activated = *fetched;
  writer.Replace(file, nlohmann::json(activated).dump(2));
}

std::string RemoteConfig::GetString(std::string_view key) const {
  for (const TextMap* values : {&activated, &defaults}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return {};
}

}  // namespace platform
