#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using TextMap = std::map<std::string, std::string, std::less<>>;

/// None unless the text is one JSON object whose values are all texts.
std::optional<TextMap> ParseTextMap(std::string_view json);
/// Empty when the file is absent. A damaged one is set aside.
TextMap LoadTextMap(const std::filesystem::path& file);

/// The operator's addresses and account keys: the packaged settings.json, overridden key by key from the data folder's.
class Settings {
 public:
  explicit Settings(const std::filesystem::path& dataFolder);

  /// Empty for an unknown key. Values may be secret, so keep them out of the log.
  std::string Get(std::string_view key) const;

 private:
  TextMap values;
};

}  // namespace platform
