/*
 * Schedules and cancels local notifications through the platform service and passes on those that
 * arrive. The three Set methods convert their count into a duration and hand it to Schedule, which
 * sends a notification due that long from now. Init has to come first, because it registers the
 * channel that Schedule names and connects the arrival signal.
 */
#include "services/notifications/android_center.h"

#include "engine/scene/engine.h"
#include "platform/notifications.h"

namespace Marlo {
namespace {

constexpr int kDefaultImportance = 3;

platform::Notifications& Service() { return TheDevice().Notifications(); }

}  // namespace

AndroidCenter& AndroidCenter::Instance() { return ProcessState<AndroidCenter>(); }

void AndroidCenter::Init() {
  // exchange sets the flag and returns its old value, so a second call leaves before it could
  // connect the signal again, which would emit OnNotificationReceived twice per arrival.
  if (std::exchange(initialized, true)) return;

  Service().RegisterChannel({CHANNEL_ID, "Default Channel", "Generic Notifications", kDefaultImportance});
  const auto forward = [this](const platform::Notification& arrived) {
    OnNotificationReceived.emit(arrived.intentData);
  };
  // track_object ties the connection to this object's life, so the captured this is not used after
  // destruction.
  Service().received.connect(sigc::track_object(forward, *this));
}

// The id also travels as decimal text in intentData, which is what OnNotificationReceived hands to
// its listeners. With an interval of 2 hours the fire time is the current Unix second plus 7,200.
void AndroidCenter::Schedule(int id, std::string title, std::string body, std::chrono::seconds interval,
                             bool largeIcon) {
  Service().Send({
      .id = id,
      .channel = CHANNEL_ID,
      .title = std::move(title),
      .text = std::move(body),
      .fireTime = static_cast<int64_t>(TheDevice().Now()) + interval.count(),
      .intentData = std::to_string(id),
      .largeIcon = largeIcon ? ICON_LARGE : "",
      .smallIcon = largeIcon ? "" : ICON_SMALL,
  });
}

void AndroidCenter::SetMinutelyNotification(int id, std::string title, std::string body, int minutes, bool largeIcon) {
  Schedule(id, std::move(title), std::move(body), std::chrono::minutes(minutes), largeIcon);
}

void AndroidCenter::SetHourlyNotification(int id, std::string title, std::string body, int hrs, bool largeIcon) {
  Schedule(id, std::move(title), std::move(body), std::chrono::hours(hrs), largeIcon);
}

// A day here is a fixed 24 hours, so a daylight-saving change in between shifts the local hour at
// which it fires.
void AndroidCenter::SetDailyNotification(int id, std::string title, std::string body, int days, bool largeIcon) {
  Schedule(id, std::move(title), std::move(body), std::chrono::days(days), largeIcon);
}

void AndroidCenter::CancelNotification(int id) {
  CancelScheduledNotification(id);
  CancelDisplayedNotification(id);
}

void AndroidCenter::CancelScheduledNotification(int id) { Service().CancelScheduled(id); }

void AndroidCenter::CancelDisplayedNotification(int id) { Service().CancelDisplayed(id); }

void AndroidCenter::CancelAllNotifications() {
  CancelAllScheduledNotifications();
  CancelAllDisplayedNotifications();
}

void AndroidCenter::CancelAllScheduledNotifications() { Service().CancelScheduled(); }

void AndroidCenter::CancelAllDisplayedNotifications() { Service().CancelDisplayed(); }

bool AndroidCenter::IsAppOpenedWithNotification() const { return Service().OpeningIntent().has_value(); }

std::string AndroidCenter::GetOpeningNotificationId() const { return Service().OpeningIntent().value_or(""); }

}  // namespace Marlo
