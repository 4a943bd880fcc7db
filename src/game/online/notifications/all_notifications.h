#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/values/date_time.h"

namespace online {

/// A reminder that is still to be shown.
struct Notification {
  static void Describe(engine::Fields<Notification>& fields);

  engine::DateTime Due() const;
  /// Whether its time has come, by the game's clock.
  bool IsDelivered() const;
  std::string ToString() const;

  int id = 0;            ///< What the device knows it by.
  std::string idSender;  ///< What the game knows it by.
  std::string title;
  std::string text;
  std::string date;  ///< A timestamp.
};

/// The stored reminders, oldest first, with at most one for each sender.
struct AllNotifications {
  static void Describe(engine::Fields<AllNotifications>& fields);

  int GetNextId() const;

  /// Both replace the sender's earlier reminder. The first gives the new one an id of its own.
  const Notification& Add(std::string idSender, std::string title, std::string text,
                          engine::DateTime date);
  const Notification& Add(Notification notification);

  void RemoveByID(int id);
  std::optional<Notification> RemoveByIDSender(std::string_view idSender);

  std::vector<Notification> data;
};

}  // namespace online
