/*
 * Reads flat JSON objects of texts into maps and layers two of them into the settings, the data
 * folder's over the packaged ones.
 */
#include "platform/settings.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace platform {

std::optional<TextMap> ParseTextMap(std::string_view json) {
  const auto root = ParseJson(json);
  if (!root.is_object()) return {};

  TextMap map;
  for (const auto& [key, value] : root.items()) {
    // A single value of another kind refuses the whole text.
    if (!value.is_string()) return {};
    map[key] = value.get<std::string>();
  }
  return map;
}

TextMap LoadTextMap(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) return {};

  const auto map = ParseTextMap(*text);
  // Only a file that was read but did not parse is set aside.
  if (!map) SetAside(file);
  return map.value_or(TextMap());
}

Settings::Settings(const std::filesystem::path& dataFolder) : values(LoadTextMap(dataFolder / "settings.json")) {
  auto packaged = ParseTextMap(ReadFile(FindAsset("settings.json").value_or("")).value_or(""));
  if (packaged) {
    // `merge` adds only keys not yet present: {"a":"1"} merged with a packaged {"a":"2","b":"3"}
    // keeps "1" for a and gains b.
    values.merge(*packaged);
  } else {
    WriteLog(Severity::Warning, "the packaged settings.json is missing or broken");
  }
}

std::string Settings::Get(std::string_view key) const {
  const auto found = values.find(key);
  return found != values.end() ? found->second : "";
}

}  // namespace platform
