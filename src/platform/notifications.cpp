/*
 * Keeps the notification plan in memory and hands the whole of it to the file writer after each
 * change. The constructor reads the file back; later `Send` adds to `scheduled`, and `Tick` moves
 * what is due to `displayed` and tells the listeners of `received`.
 */
#include "platform/notifications.h"

#include <nlohmann/json.hpp>

#include "platform/file_writer.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace platform {

// Reading throws when one of these members is absent, and the constructor then sets the file
// aside.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationChannel, id, name, description, importance)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, id, channel, title, text, fireTime, intentData, largeIcon, smallIcon)

namespace {

bool Remove(std::vector<Notification>& list, std::optional<int> id) {
  return std::erase_if(list, [id](const Notification& each) { return !id || each.id == id; }) > 0;
}

}  // namespace

Notifications::Notifications(std::filesystem::path planFile, FileWriter& writer)
    : file(std::move(planFile)), writer(writer) {
  const auto text = ReadFile(file);
  if (!text) return;

  try {
    const auto plan = ParseJson(*text);
    // An absent key keeps the default. A text that is no JSON gives a discarded value, on which
    // this throws.
    channel = plan.value("channel", channel);
    scheduled = plan.value("scheduled", scheduled);
    displayed = plan.value("displayed", displayed);
    if (plan.contains("opened")) openingIntent = plan["opened"].get<std::string>();
  } catch (const nlohmann::json::exception&) {
    SetAside(file);
  }
  // Takes "opened" out of the file, so that a tap counts for one launch.
  if (openingIntent) Save();
}

void Notifications::RegisterChannel(NotificationChannel newChannel) {
  channel = std::move(newChannel);
  Save();
}

void Notifications::Send(Notification notification) {
  Remove(scheduled, notification.id);
  scheduled.push_back(std::move(notification));
  Save();
}

void Notifications::CancelScheduled(std::optional<int> id) {
  if (Remove(scheduled, id)) Save();
}

void Notifications::CancelDisplayed(std::optional<int> id) {
  if (Remove(displayed, id)) Save();
}

void Notifications::Tick(double now) {
  // Takes one notification a call, the first in the list that is due; two that are due together
  // need two ticks.
  const auto due = std::ranges::find_if(scheduled, [now](const Notification& each) { return each.fireTime <= now; });
  if (due == scheduled.end()) return;

  const Notification arrived = std::move(*due);
  scheduled.erase(due);
  Remove(displayed, arrived.id);
  displayed.push_back(arrived);
  Save();
  // Comes last, when both lists are up to date, and passes a local copy, so a listener may send or
  // cancel.
  received.emit(arrived);
}

void Notifications::Save() const {
  const nlohmann::json plan{{"channel", channel}, {"scheduled", scheduled}, {"displayed", displayed}};
  writer.Replace(file, plan.dump(2));
}

}  // namespace platform
