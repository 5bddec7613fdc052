/*
 * Turns one JSON object into texts by key and serves them in two stages. Fetch obtains the text,
 * from a file or over HTTP, and hands it to Accept, which checks and flattens it into `fetched`.
 * Nothing that GetString reads changes until Activate copies that into `activated` and hands the
 * same values to the writer for the next launch. The size limit holds at each step, for what comes
 * in, for what would be kept, and for what is loaded at the start.
 */
#include "platform/remote_config.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/file_writer.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace platform {
namespace {

/// The switches read 1 as on.
std::optional<std::string> AsText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  // The number keeps its JSON form, so 3 gives "3" and 3.0 gives "3.0".
  if (value.is_number()) return value.dump();
  if (value.is_boolean()) return std::to_string(static_cast<int>(value.get<bool>()));
  return {};
}

/// One line, however many there are, that names the first few keys.
void WarnOfPassedOver(const std::vector<std::string>& keys) {
  constexpr size_t kMostNamed = 5;
  std::string named;
  for (size_t index = 0; index < std::min(keys.size(), kMostNamed); ++index) {
    // Dumped as JSON, a key gets quotes and escapes, so one that holds a line break still leaves
    // the warning on one line.
    named += (index > 0 ? ", " : "") +
             nlohmann::json(keys[index]).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  // With seven keys, five are named and " and 2 more" follows.
  const std::string more = keys.size() > kMostNamed ? fmt::format(" and {} more", keys.size() - kMostNamed) : "";
  WriteLog(Severity::Warning,
           fmt::format("{} remote {} no text, number or boolean and {} passed over: {}{}", keys.size(),
                       keys.size() == 1 ? "value is" : "values are", keys.size() == 1 ? "is" : "are", named, more));
}

// Bytes that are not UTF-8 are replaced, where the default handler would throw.
std::string KeptText(const TextMap& values) {
  return nlohmann::json(values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// A file kept by an earlier version may be larger than a fetch can now be; it is dropped unread.
TextMap LoadKept(const std::filesystem::path& file) {
  std::error_code error;
  // A failed size query returns the largest number there is, so `error` has to be looked at too.
  // An absent file therefore goes on to LoadTextMap.
  if (std::filesystem::file_size(file, error) > RemoteConfig::kMostBytes && !error) {
    WriteLog(Severity::Warning,
             fmt::format("{} is larger than a remote configuration may be; it is dropped", file.string()));
    std::filesystem::remove(file, error);
    return {};
  }
  return LoadTextMap(file);
}

}  // namespace

// The parameter `file` is moved from by the time the kept values load, hence `this->file`. It
// relies on `file` being declared before `activated`.
RemoteConfig::RemoteConfig(std::string url, std::filesystem::path file, HttpClient& http, Mailbox& mailbox,
                           FileWriter& writer)
    : url(std::move(url)),
      file(std::move(file)),
      http(http),
      mailbox(mailbox),
      writer(writer),
      activated(LoadKept(this->file)) {}

void RemoteConfig::Fetch(std::function<void(bool)> done) {
  constexpr std::string_view kFileScheme = "file://";
  if (url.empty()) {
    // Posted rather than called, so that `done` does not run inside Fetch.
    mailbox.Post([done] { done(false); });
  } else if (url.starts_with(kFileScheme)) {
    const std::string path = PercentDecode(url.substr(kFileScheme.size()));
    mailbox.Post([this, done, path] {
      std::error_code error;
      if (std::filesystem::file_size(path, error) > kMostBytes && !error) {
        WriteLog(
            Severity::Warning,
            fmt::format("the remote configuration is larger than {} KB; the earlier values stay", kMostBytes >> 10));
        done(false);
        return;
      }
      // An unreadable file becomes empty text, which Accept turns down like any other text that is
      // no object.
      done(Accept(ReadFile(path, kMostBytes).value_or("")));
    });
  } else {
    http.Get(url, [this, done](const HttpResponse& response) {
      done(response.error.empty() && response.status == 200 && Accept(response.body));
    });
  }
}

bool RemoteConfig::Accept(std::string_view json) {
  // Text over the limit is not parsed; it becomes a null value and fails the object check below.
  const auto root = json.size() <= kMostBytes ? ParseJson(json) : nlohmann::json();
  if (!root.is_object()) {
    WriteLog(Severity::Warning, "the remote configuration is no JSON object; the earlier values stay");
    return false;
  }

  TextMap values;
  std::vector<std::string> passedOver;
  for (const auto& [key, value] : root.items()) {
    if (auto text = AsText(value)) {
      values.insert_or_assign(key, std::move(*text));
    } else {
      passedOver.push_back(key);
    }
  }
  if (!passedOver.empty()) WarnOfPassedOver(passedOver);

  std::string kept = KeptText(values);
  // The kept form can outgrow what was fetched, since numbers gain quotes: {"a":1} has 7 bytes,
  // {"a":"1"} has 9. Anything over the limit would be dropped by LoadKept at the next launch.
  if (kept.size() > kMostBytes) {
    WriteLog(Severity::Warning, fmt::format("the remote configuration would be kept in more than {} KB; the earlier "
                                            "values stay",
                                            kMostBytes >> 10));
    return false;
  }
  fetched = Fetched{std::move(values), std::move(kept)};
  return true;
}

void RemoteConfig::Activate() {
  // `fetched` stays set after activation, so a second call finds equal values and writes nothing.
  if (!fetched || fetched->values == activated) return;

  activated = fetched->values;
  writer.Replace(file, fetched->kept);
}

std::string RemoteConfig::GetString(std::string_view key) const {
  // Presence decides, not content: an activated empty text still hides the default.
  for (const TextMap* values : {&activated, &defaults}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return {};
}

}  // namespace platform
