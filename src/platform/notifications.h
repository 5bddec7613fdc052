#pragma once

#include <sigc++/sigc++.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class FileWriter;

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
};

struct Notification {
  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  /// Unix seconds.
  int64_t fireTime = 0;
  /// Handed back when the notification arrives or opens the game.
  std::string intentData;
  std::string largeIcon;
  std::string smallIcon;
};

/// Local notifications. The desktop pops none up: it keeps the plan in notifications.json, as "channel", "scheduled"
/// and "displayed". Whatever presents them names the one that the player tapped by its intent data, under "opened".
class Notifications {
 public:
  /// Writes its file through `writer`.
  Notifications(std::filesystem::path file, FileWriter& writer);

  /// One came due while the game runs.
  sigc::signal<void(const Notification&)> received;

  void RegisterChannel(NotificationChannel newChannel);
  /// Replaces a scheduled one of the same id.
  void Send(Notification notification);
  /// Those of that id, or all.
  void CancelScheduled(std::optional<int> id = {});
  void CancelDisplayed(std::optional<int> id = {});

  const std::vector<Notification>& Scheduled() const { return scheduled; }
  const std::vector<Notification>& Displayed() const { return displayed; }
  /// The intent data of the notification that opened this run of the game.
  const std::optional<std::string>& OpeningIntent() const { return openingIntent; }

  /// Displays what is due.
  void Tick(double now);

 private:
  void Save() const;

  const std::filesystem::path file;
  FileWriter& writer;
  NotificationChannel channel;
  std::vector<Notification> scheduled;
  std::vector<Notification> displayed;
  std::optional<std::string> openingIntent;
};

}  // namespace platform
