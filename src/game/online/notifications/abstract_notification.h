#pragma once

#include <string>

#include "engine/base/values/date_time.h"

namespace online {

/// One platform's way to schedule notifications.
class AbstractNotification {
 public:
  virtual ~AbstractNotification() = default;

  virtual void Init() = 0;
  virtual void CreateNotification(int id, const std::string& title, const std::string& text,
                                  engine::DateTime date) = 0;
  /// Whether it is scheduled or shown.
  virtual void CancelNotification(int id) = 0;
  virtual bool IsDelivered(int id) const = 0;
  /// Clears the game's notifications from the tray.
  virtual void CancelAllDelivered() = 0;
  /// Cancels all that are scheduled.
  virtual void CancelAll() = 0;
};

/// Schedules on the game's one channel. It serves the desktop too.
class AndroidNotificationData : public AbstractNotification {
 public:
  /// Asks the player, unless it has been granted.
  static void RequestPermission();

  void Init() override;
  void CreateNotification(int id, const std::string& title, const std::string& text,
                          engine::DateTime date) override;
  void CancelNotification(int id) override;
  bool IsDelivered(int id) const override;
  void CancelAllDelivered() override;
  void CancelAll() override;
};

/// Shows nothing.
class IOSNotification : public AbstractNotification {
 public:
  void Init() override {}
  void CreateNotification(int, const std::string&, const std::string&, engine::DateTime) override {}
  void CancelNotification(int) override {}
  bool IsDelivered(int) const override { return true; }
  void CancelAllDelivered() override {}
  void CancelAll() override {}
};

}  // namespace online
