/*
 * Keeps a table of reminders and schedules them through an INotificationCenter.
 * OnApplicationLoaded picks the center, handles a notification that opened the game, then plans
 * the daily reminders; a pause plans them again, so their countdown restarts when the player
 * leaves. Until the center is set, the scheduling methods return without effect. The table row
 * found by id supplies the texts, the interval and the suffix of the click event.
 */
#include "services/notifications/notification_manager.h"

#include "core/delimited_text.h"
#include "core/tag_manager.h"
#include "engine/scene/engine.h"
#include "engine/scene/random.h"
#include "services/analytics/firebase_manager.h"
#include "services/notifications/android_center.h"

namespace Marlo {
namespace {

using enum NotificationID;
using Schedule = void (INotificationCenter::*)(int, std::string, std::string, int, bool);

// A pointer to a virtual member still dispatches to the concrete center's override, so the table
// depends on the interface alone.
constexpr Schedule kMinutes = &INotificationCenter::SetMinutelyNotification;
constexpr Schedule kHours = &INotificationCenter::SetHourlyNotification;
constexpr Schedule kDays = &INotificationCenter::SetDailyNotification;
constexpr float kClickEventDelay = 3;

struct Reminder {
  NotificationID id;
  std::string_view name;
  /// Ends the name of the click event.
  std::string_view suffix;
  int interval = 0;
  // Null in a row that can't be scheduled: SetNotification skips it, though a click on its id is
  // still recognised.
  Schedule unit = nullptr;
  /// A random greeting when empty.
  std::string_view title;
  std::string_view text;
  /// Named in the debug log on a click, and never credited.
  int coins = 0;
};

// ParseId and ReminderOf take the first row that matches a name or an id, so both must stay
// unique. The Friday and Satday rows have no unit and no text, and serve clicks only.
constexpr Reminder kReminders[]{
    {kFridayNotificationId, "kFridayNotificationId", "Friday"},
    {kSatdayNotificationId, "kSatdayNotificationId", "Satday"},
    {k1HourNotificationId, "k1HourNotificationId", "1hr", 1, kHours, "", "A hunter ship has emerged. Attack it now."},
    {k4HourNotificationId, "k4HourNotificationId", "4hr", 4, kHours, "",
     "People are chilling at the sea. Kill 'em all!!"},
    {k8HourNotificationId, "k8HourNotificationId", "8hr", 8, kHours, "",
     "Sharks are taking control of your sea. Attack now."},
    {k1DayNotificationId, "k1DayNotificationId", "1d", 1, kDays, "Come Back to Sea!🦈",
     "Humans are destroying the earth", 20},
    {k2DaysNotificationId, "k2DaysNotificationId", "2d", 2, kDays, "Opponents are getting bigger", "Don't fall behind",
     40},
    {k5DaysNotificationId, "k5DaysNotificationId", "5d", 5, kDays, "Ready to Feast?🔥", "Humans are chilling around",
     100},
    {k7DaysNotificationId, "k7DaysNotificationId", "7d", 7, kDays, "Its Feast Time!\u270C\uFE0F",
     "The sea is full of humans", 140},
    {k1MinuteNotificationId, "k1MinuteNotificationId", "1m", 1, kMinutes, "Its been 1 minute.", "Its been 1 minute."},
    {k2MinuteNotificationId, "k2MinuteNotificationId", "2m", 2, kMinutes, "Its been 2 minutes.", "Its been 2 minutes."},
};

constexpr std::array greetings{"Ready to Feast?🔥", "Come Back to Sea!🦈", "Its Feast Time!🔥"};
constexpr std::array kMessages{"Opponents are getting bigger", "Don't fall behind", "Humans are chilling around",
                               "Humans are destroying the earth", "Its lunch time"};

/// An empty row for a number that is no member.
Reminder ReminderOf(NotificationID id) {
  // The fallback row has a null unit and 0 coins, so callers need no check of their own for an
  // unknown id.
  const auto* found = std::ranges::find(kReminders, id, &Reminder::id);
  return found != std::end(kReminders) ? *found : Reminder{id};
}

/// From a member's name or from any number.
std::optional<NotificationID> ParseId(std::string_view text) {
  // Numbers are tried first, and AndroidCenter sends the id in that form: "30004" gives
  // k1DayNotificationId. A number outside the table is accepted too; a text that is neither a
  // number nor a known name gives none.
  if (const auto number = TryParseInt(text)) return static_cast<NotificationID>(*number);
  const auto* found = std::ranges::find(kReminders, text, &Reminder::name);
  return found != std::end(kReminders) ? std::optional(found->id) : std::nullopt;
}

void ProvideContentForClickedNotification(NotificationID notificationID) {
  if (const int coins = ReminderOf(notificationID).coins) DebugLog(fmt::format("Notification: worth {} coins", coins));
}

}  // namespace

NotificationManager& NotificationManager::Instance() {
  if (!instance) {
    instance = Object::Create("NotificationManager").Add<NotificationManager>();
    instance->object.KeepAcrossLevels();
  }
  return *instance;
}

void NotificationManager::OnApplicationLoaded() {
  // With the switch off notificationCenter stays null, which later turns ResetNotifications and
  // SetNotification into no-ops.
  if (!TagManager::LocalNotificationEnabled()) return;

  notificationCenter = &AndroidCenter::Instance();
  notificationCenter->Init();
  // Must come before the reset: a click cancels its id, scheduled and displayed, and would
  // otherwise remove the reminder just planned under that same id.
  CheckIfAppOpenedByNotification();
  ResetRegularNotifications();
}

void NotificationManager::OnApplicationPause(bool paused) {
  if (paused) ResetRegularNotifications();
}

void NotificationManager::CheckIfAppOpenedByNotification() {
  if (!notificationCenter->IsAppOpenedWithNotification()) return;
  if (const auto id = ParseId(notificationCenter->GetOpeningNotificationId())) ProcessClickedNotification(*id);
}

void NotificationManager::ProcessClickedNotification(NotificationID notificationID) {
  StartRoutine(SendEvent(notificationID));
  ProvideContentForClickedNotification(notificationID);
  notificationCenter->CancelNotification(static_cast<int>(notificationID));
}

Routine NotificationManager::SendEvent(NotificationID id) {
  // Suspends this routine alone, so the cancelling and the new planning don't wait for the event.
  co_await Seconds(kClickEventDelay);
  // A click on the one-day reminder logs NotificationClk_1d.
  const std::string eventName = fmt::format("NotificationClk_{}", ReminderOf(id).suffix);
  DebugLog(eventName);
  LogEvent(eventName);
}

void NotificationManager::ResetRegularNotifications() {
  std::vector<NotificationID> ids;
  for (const std::string& item : Split(TagManager::LocalNotificationOrdinalDays(), ",")) {
    for (const Reminder& reminder : kReminders) {
      // An item that is not a number or matches no daily row adds nothing: "1,3,7" yields the
      // one-day and seven-day ids, as there is no three-day row.
      if (reminder.unit == kDays && reminder.interval == TryParseInt(item)) ids.push_back(reminder.id);
    }
  }
  ResetNotifications(ids);
}

void NotificationManager::ResetNotifications(std::span<const NotificationID> ids) {
  // A pause can arrive before OnApplicationLoaded has set the center.
  if (!notificationCenter) return;

  for (const NotificationID id : ids) {
    DebugLog(fmt::format("Notification: resetting {}", static_cast<int>(id)));
    // Takes away the displayed copy along with the scheduled one, even when SetNotification then
    // skips the id.
    notificationCenter->CancelNotification(static_cast<int>(id));
    SetNotification(id);
  }
}

void NotificationManager::SetNotification(NotificationID nID) {
  const Reminder reminder = ReminderOf(nID);
  if (!notificationCenter || !reminder.unit) return;

  // An empty title, as in the hour rows, is drawn again on each scheduling, so the same id can
  // show a different greeting next time.
  std::string title = reminder.title.empty() ? GetRandomGreeting() : std::string(reminder.title);
  (notificationCenter->*reminder.unit)(static_cast<int>(nID), std::move(title), std::string(reminder.text),
                                       reminder.interval, true);
}

std::string NotificationManager::GetRandomGreeting() { return Random::Pick(greetings); }

std::string NotificationManager::GetRandomMessage() { return Random::Pick(kMessages); }

}  // namespace Marlo
