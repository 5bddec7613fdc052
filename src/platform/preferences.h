#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// The key-value store. Every change is on disk when the call returns. A key of another type reads as the fallback.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  explicit Preferences(std::filesystem::path file);

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
  const Value* Find(std::string_view key) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void Set(std::string_view key, Value value);
  void DeleteKey(std::string_view key);

 private:
  void Save() const;

  std::filesystem::path file;
  std::map<std::string, Value, std::less<>> values;
};

}  // namespace platform
