#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/data_folder.h"
#include "platform/preferences.h"

namespace platform {

struct DeviceOptions {
  std::filesystem::path dataFolder;
  /// Unix seconds at launch. When given, the wall clock advances with game time instead of following the system's.
  std::optional<double> now;
  /// The language's English name ("French"); by default the locale's.
  std::optional<std::string> language;
  /// Overrides the system's network state.
  std::optional<bool> isOnline;
};

/// The machine that the game runs on, and its outside services.
class Device {
 public:
  /// Throws, with a line fit for the player, when the data folder is unusable or in use.
  explicit Device(DeviceOptions options);
  ~Device();

  const std::filesystem::path& DataFolder() const { return options.dataFolder; }
  Preferences& Prefs() { return preferences; }
  /// The wall clock, in Unix seconds.
  double Now() const;
  /// Its English name, such as "French".
  std::string Language() const;
  bool IsOnline() const;

  /// Once a frame: advances an injected clock and delivers the answers of outside services, on the calling thread.
  void Tick(double seconds);

 private:
  DeviceOptions options;
  DataFolderLock lock;
  Preferences preferences;
};

}  // namespace platform
