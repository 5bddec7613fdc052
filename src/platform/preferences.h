#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class FileWriter;
class Restorations;

/// The key-value store. Changes are written together, the newest state at most once a frame: on `Flush`, which the
/// device calls at the start of each frame and before it goes. A key of another type reads as the fallback.
///
/// A damaged file is kept aside and its last good copy takes its place; without one the store starts empty. A file is
/// damaged when it is no JSON object, or when a value is of a kind that the store cannot hold (an array, a boolean, a
/// number beyond its range) or that `Fits` refuses.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  /// Whether a stored value has the kind that its key is read as.
  using Fits = std::function<bool(std::string_view key, const Value& value)>;

  /// Throws, with a line that names the file, when there is one that cannot be read.
  Preferences(std::filesystem::path file, FileWriter& writer, Restorations& restorations, Fits fits = {});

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
  /// Replaces the last good copy of the file with the whole store, dated at `moment` in Unix seconds, unless a value
  /// has a kind that its key is not read as. Throws when the copy cannot be written.
  void KeepGoodCopy(double moment) const;

 private:
  using Values = std::map<std::string, Value, std::less<>>;

  /// None when the text is no whole store.
  std::optional<Values> Read(std::string_view text) const;

  std::filesystem::path file;
  FileWriter& writer;
  Fits fits;
  Values values;
  bool isChanged = false;
};

}  // namespace platform
