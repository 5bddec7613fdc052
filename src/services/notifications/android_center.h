/*
 * Implements INotificationCenter on the platform's notification service as one shared object. The
 * Set methods funnel into a private Schedule, and sigc::trackable lets the signal connection made
 * by Init end with the object.
 */
#pragma once

#include <chrono>

#include "services/notifications/i_notification_center.h"

namespace Marlo {

/// Notifications through the platform's service, all on one channel.
class AndroidCenter final : public INotificationCenter, public sigc::trackable {
 public:
  // Init registers the channel under this id and Schedule sends to it, so the two must agree.
  static constexpr const char* CHANNEL_ID = "default_channel";
  // Schedule names one of the two icons and leaves the other empty, depending on largeIcon.
  static constexpr const char* ICON_LARGE = "icon_large_0";
  static constexpr const char* ICON_SMALL = "icon_small_0";

  static AndroidCenter& Instance();

  void Init() override;

  void SetMinutelyNotification(int id, std::string title, std::string body, int minutes, bool largeIcon) override;
  void SetHourlyNotification(int id, std::string title, std::string body, int hrs, bool largeIcon) override;
  void SetDailyNotification(int id, std::string title, std::string body, int days, bool largeIcon) override;

  void CancelNotification(int id) override;
  void CancelScheduledNotification(int id) override;
  void CancelDisplayedNotification(int id) override;
  void CancelAllNotifications() override;
  void CancelAllScheduledNotifications() override;
  void CancelAllDisplayedNotifications() override;

  bool IsAppOpenedWithNotification() const override;
  std::string GetOpeningNotificationId() const override;

 private:
  void Schedule(int id, std::string title, std::string body, std::chrono::seconds interval, bool largeIcon);

  // Keeps a repeated Init from registering and connecting again.
  bool initialized = false;
};

}  // namespace Marlo
