#pragma once

#include <sigc++/sigc++.h>

#include <string>

namespace Marlo {

/// The device's local notifications. Scheduling an id again replaces its earlier notification.
class INotificationCenter {
 public:
  /// A notification arrived while the game runs; carries its id in decimal.
  sigc::signal<void(const std::string&)> OnNotificationReceived;

  /// Only the first call acts.
  virtual void Init() = 0;

  virtual void SetMinutelyNotification(int id, std::string title, std::string body, int minutes, bool largeIcon) = 0;
  virtual void SetHourlyNotification(int id, std::string title, std::string body, int hrs, bool largeIcon) = 0;
  virtual void SetDailyNotification(int id, std::string title, std::string body, int days, bool largeIcon) = 0;

  /// Both the scheduled and the displayed one.
  virtual void CancelNotification(int id) = 0;
  virtual void CancelScheduledNotification(int id) = 0;
  virtual void CancelDisplayedNotification(int id) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void CancelAllDisplayedNotifications() = 0;

  virtual bool IsAppOpenedWithNotification() const = 0;
  /// Empty when the game was not opened by one.
  virtual std::string GetOpeningNotificationId() const = 0;

 protected:
  ~INotificationCenter() = default;
};

}  // namespace Marlo
