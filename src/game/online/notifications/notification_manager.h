#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/singleton.h"
#include "game/online/notifications/abstract_notification.h"
#include "game/online/notifications/all_notifications.h"

namespace online {

/// Keeps the game's reminders in the preferences, and makes the device's schedule from them every
/// few seconds and at quit. Without a manager there are no reminders.
class NotificationManager : public core::Singleton<NotificationManager> {
 public:
  /// The hours after which a series of reminders invites the player back.
  static constexpr std::array kReminderHours{24, 48, 72, 120, 168, 216, 336};

  static constexpr std::string_view NotificationKey() { return "ALL_NOTIFICATION"; }

  /// Replaces the sender's earlier reminder. The texts are shown as they are.
  static void CreateNotification(std::string idSender, std::string title, std::string text,
                                 engine::DateTime date);
  static void RemoveNotification(std::string_view idSender);

  /// The first 19 o'clock that begins more than `offset` hours from now, with the minutes kept.
  static engine::DateTime GetNotificationTimeOffset(int offset);

 private:
  void AwakeSingletone() override;
  void Start() override;
  void Update() override;
  void OnQuit() override { RebuildSchedule(); }

  void RebuildSchedule();
  void RenewContinueReminders();
  void Store() const;

  AllNotifications allNotifications;
  std::unique_ptr<AbstractNotification> notification;
  float timer = 0;  ///< Seconds since the last rebuild.
};

}  // namespace online
