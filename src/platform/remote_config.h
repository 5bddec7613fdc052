#pragma once

#include "platform/http_client.h"
#include "platform/settings.h"

namespace platform {

class FileWriter;

/// Texts by key from one JSON object at an https, http or file address; a number or a boolean counts as its text (true
/// as "1"). Activated values are kept across launches.
class RemoteConfig {
 public:
  /// The most that a configuration may hold, from a server or a file, and the most that is kept of it.
  static constexpr size_t kMostBytes = HttpClient::kMostBytes;

  /// Keeps the activated values in `file` through `writer`.
  RemoteConfig(std::string url, std::filesystem::path file, HttpClient& http, Mailbox& mailbox, FileWriter& writer);

  void SetDefaults(TextMap newDefaults) { defaults = std::move(newDefaults); }
  /// Always asks the server. Answers false, later, without an address, for anything but an object and for more than
  /// `kMostBytes`. Values of another kind are passed over, with one warning that counts them.
  void Fetch(std::function<void(bool succeeded)> done);
  /// Puts the last successful fetch in the place of all earlier values.
  void Activate();
  /// The activated value, or else the default, or else empty.
  std::string GetString(std::string_view key) const;

 private:
  bool Accept(std::string_view json);

  const std::string url;
  const std::filesystem::path file;
  HttpClient& http;
  Mailbox& mailbox;
  FileWriter& writer;
  TextMap defaults;
  TextMap activated;
  struct Fetched {
    TextMap values;
    /// As the file keeps them.
    std::string kept;
  };
  std::optional<Fetched> fetched;
};

}  // namespace platform
