#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class FileWriter;

/// The key-value store. Changes are written together, the newest state at most once a frame: on `Flush`, which the
/// device calls at the start of each frame and before it goes. A key of another type reads as the fallback.
///
/// A damaged file is set aside and its last good copy takes its place; without one the store starts empty.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  Preferences(std::filesystem::path file, FileWriter& writer);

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

  /// Hands the changes since the last call to the writer.
  void Flush();
  /// The whole store as the file holds it.
  std::string Text() const;
  const std::filesystem::path& File() const { return file; }
  /// When the file was damaged at launch: the date of the good copy that replaced it, in Unix seconds.
  std::optional<double> RestoredFrom() const { return restoredFrom; }

 private:
  /// Answers false when the text is no store.
  bool Read(std::string_view text);

  std::filesystem::path file;
  FileWriter& writer;
  std::map<std::string, Value, std::less<>> values;
  bool isChanged = false;
  std::optional<double> restoredFrom;
};

}  // namespace platform
