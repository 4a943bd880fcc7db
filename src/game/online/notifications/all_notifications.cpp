/*
 * Holds the stored reminders as a list in order of adding, and keeps one entry for each sender by
 * removing the old one before appending the new. Times are kept as text and converted on each use.
 */
#include "game/online/notifications/all_notifications.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"

namespace online {

void Notification::Describe(engine::Fields<Notification>& fields) {
  fields.Required("id", &Notification::id);
  fields.Required("idSender", &Notification::idSender);
  fields.Required("title", &Notification::title);
  fields.Required("text", &Notification::text);
  fields.Required("date", &Notification::date);
}

engine::DateTime Notification::Due() const { return core::Utility::ConvertToDateTime(date); }

// Judged by the clock alone, without asking the device; a reminder due exactly now counts as
// delivered.
bool Notification::IsDelivered() const { return Due() <= core::TimeTick::Now(); }

std::string Notification::ToString() const {
  return fmt::format("ID {} IDSender {} Title {} Date {}", id, idSender, title, date);
}

void AllNotifications::Describe(engine::Fields<AllNotifications>& fields) {
  fields.Required("data", &AllNotifications::data);
}

int AllNotifications::GetNextId() const {
  if (data.empty()) return 0;
  // One above the highest id in use, so gaps are not filled: ids 0, 3 and 7 give 8. The sum stops
  // at the int limit instead of overflowing.
  return engine::SaturatedSum(std::ranges::max_element(data, {}, &Notification::id)->id, 1);
}

const Notification& AllNotifications::Add(std::string idSender, std::string title, std::string text,
                                          engine::DateTime date) {
  // The id is taken before the sender's old entry goes, so a replacement differs from what it
  // replaces: if the old one holds the highest id, 4, the new one gets 5.
  return Add({GetNextId(), std::move(idSender), std::move(title), std::move(text),
              core::Utility::ConvertToString(date)});
}

const Notification& AllNotifications::Add(Notification notification) {
  RemoveByIDSender(notification.idSender);
  // The returned reference points into the vector and holds only until the list next changes.
  return data.emplace_back(std::move(notification));
}

void AllNotifications::RemoveByID(int id) {
  const auto found = std::ranges::find(data, id, &Notification::id);
  if (found != data.end()) data.erase(found);
}

std::optional<Notification> AllNotifications::RemoveByIDSender(std::string_view idSender) {
  const auto found = std::ranges::find(data, idSender, &Notification::idSender);
  if (found == data.end()) return std::nullopt;
  // Moved out before the erase, so the caller still has the id to cancel on the device.
  Notification removed = std::move(*found);
  data.erase(found);
  return removed;
}

}  // namespace online
