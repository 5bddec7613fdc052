#pragma once

#include <span>
#include <string>

#include "engine/scene/object.h"

namespace Marlo {

class INotificationCenter;

/// The value is also the device's id of the notification.
enum class NotificationID {
  kFridayNotificationId = 10001,
  kSatdayNotificationId = 10002,
  k1HourNotificationId = 20001,
  k4HourNotificationId = 20002,
  k8HourNotificationId = 20003,
  k1DayNotificationId = 30004,
  k2DaysNotificationId = 30005,
  k5DaysNotificationId = 30006,
  k7DaysNotificationId = 30007,
  k1MinuteNotificationId = 90001,
  k2MinuteNotificationId = 90002,
};

/// Plans the come-back reminders anew at launch and whenever the game goes to the background, so that only a player who
/// stays away gets them, and logs the one that opened the game.
class NotificationManager : public Component {
 public:
  /// Made on first use, and kept across levels.
  static NotificationManager& Instance();

  /// Starts the feature if its remote switch is on. Until then nothing else here acts.
  void OnApplicationLoaded();
  /// Ids without texts are ignored.
  void SetNotification(NotificationID nID);
  void ResetNotifications(std::span<const NotificationID> ids);
  /// Those of the remote list of days.
  void ResetRegularNotifications();

  static std::string GetRandomGreeting();
  static std::string GetRandomMessage();

 private:
  void OnApplicationPause(bool paused) override;

  void CheckIfAppOpenedByNotification();
  void ProcessClickedNotification(NotificationID notificationID);
  Routine SendEvent(NotificationID id);

  static inline Ref<NotificationManager> instance;
  INotificationCenter* notificationCenter = nullptr;
};

}  // namespace Marlo
