#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/file_writer.h"
#include "platform/preferences.h"
#include "platform/restorations.h"

namespace platform {

class AdMediation;
class Analytics;
class HttpClient;
class Notifications;
class RemoteConfig;
class Vibrator;
struct DeviceInfo;

struct DeviceOptions {
  std::filesystem::path dataFolder;
  /// Unix seconds at launch. When given, the wall clock advances with game time instead of following the system's.
  std::optional<double> now;
  /// The language's English name ("French"); by default the locale's.
  std::optional<std::string> language;
  /// Overrides the system's network state.
  std::optional<bool> isOnline;
  /// Whether a stored preference has the kind that its key is read as; by default any kind the store holds.
  Preferences::Fits fits;
};

/// The machine that the game runs on, and its outside services.
class Device {
 public:
  /// Throws, with a line fit for the player, when the data folder is unusable or in use.
  explicit Device(DeviceOptions options);
  ~Device();

  const std::filesystem::path& DataFolder() const { return options.dataFolder; }
  Preferences& Prefs() { return preferences; }
  /// Replaces the save's files off the frame.
  FileWriter& Writer() { return writer; }
  /// Writes every change that waits, and throws the first failure.
  void FlushFiles();

  /// A save file that was damaged and replaced by its last good copy.
  using Restoration = Restorations::Restoration;
  /// Those of the save, which a kill does not make the game forget.
  platform::Restorations& SaveRestorations() { return restorations; }
  /// Those not yet told, which are then forgotten.
  std::vector<Restoration> TakeRestorations() { return restorations.Take(); }
  /// The wall clock, in Unix seconds.
  double Now() const;
  /// Its English name, such as "French".
  std::string Language() const;
  bool IsOnline() const;
  DeviceInfo& Info();
  /// A value of settings.json; empty for an unknown key. It may be secret, so keep it out of the log.
  std::string Setting(std::string_view key) const;

  HttpClient& Http();
  RemoteConfig& Config();
  platform::Analytics& Analytics();
  AdMediation& Adverts();
  platform::Notifications& Notifications();
  platform::Vibrator& Vibrator();

  /// Opens an http or https address with the system's handler, and refuses any other.
  void OpenUrl(const std::string& url);
  /// Those of this run, whether or not there was a desktop to show them.
  const std::vector<std::string>& OpenedLinks() const { return openedLinks; }
  /// False hands the screen back to the system's own time-out.
  void KeepScreenAwake(bool isKept);

  /// Once a frame: advances an injected clock, hands the changed preferences to the writer, and delivers the answers of
  /// outside services, on the calling thread. Throws when a file could not be written.
  void Tick(double seconds);

 private:
  struct Outside;

  DeviceOptions options;
  DataFolderLock lock;
  FileWriter writer;
  platform::Restorations restorations;
  Preferences preferences;
  std::unique_ptr<Outside> outside;
  std::vector<std::string> openedLinks;
};

}  // namespace platform
