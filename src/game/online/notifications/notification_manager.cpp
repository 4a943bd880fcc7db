/*
 * Keeps a stored list of reminders and rebuilds the device's schedule from it, rather than editing
 * the schedule with each change. Creating a reminder changes the list and the preferences, and the
 * next rebuild brings it to the device; removing one also cancels it there at once. Each rebuild
 * clears the device, renews the reminders to continue playing, schedules a chosen subset and
 * stores the list.
 */
#include "game/online/notifications/notification_manager.h"

#include <algorithm>

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "game/core/time/time_tick.h"
#include "game/online/content/bundles_manager.h"

namespace online {
namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr float kRebuildSeconds = 5;
constexpr double kLeastGapSeconds = 60;  // Between two notifications.
constexpr int kEveningHour = 19;

/// Those that are still to come, newest first, without any that is too close to a newer one.
std::vector<const Notification*> ChooseToSchedule(const std::vector<Notification>& all) {
  std::vector<const Notification*> chosen;
  for (auto each = all.rbegin(); each != all.rend(); ++each) {
    const auto isClose = [due = each->Due()](const Notification* other) {
      // The gap is inclusive: exactly 60 seconds apart is still too close. Only chosen reminders
      // block others. With times 12:00:00, 12:00:40 and, newest, 12:01:20, the last is chosen, the
      // middle one is dropped at 40 seconds, and the first is chosen at 80 seconds.
      return std::abs((other->Due() - due).TotalSeconds()) <= kLeastGapSeconds;
    };
    if (!each->IsDelivered() && std::ranges::none_of(chosen, isClose)) chosen.push_back(&*each);
  }
  // These pointers lead into the caller's list, which must not change while they are in use.
  return chosen;
}

}  // namespace

ENGINE_REGISTER(NotificationManager);

void NotificationManager::CreateNotification(std::string idSender, std::string title,
                                             std::string text, DateTime date) {
  const engine::Ref<NotificationManager> manager = Instance();
  if (!manager) return;
  manager->allNotifications.Add(std::move(idSender), std::move(title), std::move(text), date);
  manager->Store();
}

void NotificationManager::RemoveNotification(std::string_view idSender) {
  const engine::Ref<NotificationManager> manager = Instance();
  if (!manager) return;
  if (const auto removed = manager->allNotifications.RemoveByIDSender(idSender)) {
    manager->notification->CancelNotification(removed->id);
  }
}

DateTime NotificationManager::GetNotificationTimeOffset(int offset) {
  const DateTime time = core::TimeTick::Now() + TimeSpan::FromHours(offset);
  // The hour is shifted to 19 and the minutes stay. From 10:20 with an offset of 24 the result is
  // 19:20 tomorrow. From 20:20 the shift is one hour back, to 19:20 tomorrow, which is less than
  // 24 hours away, so a day is added.
  const DateTime evening = time + TimeSpan::FromHours(kEveningHour - time.Hour());
  return time.Hour() < kEveningHour ? evening : evening + TimeSpan::FromDays(1);
}

void NotificationManager::AwakeSingletone() {
  notification = std::make_unique<AndroidNotificationData>();
  // If the stored text cannot be read, the assignment does not happen and the game goes on with an
  // empty list.
  try {
    allNotifications = engine::FromJson<AllNotifications>(
        engine::GetPreferences().GetString(NotificationKey(), "{}"));
  } catch (const engine::Error& error) {
    engine::LogWarning("The stored notifications cannot be read: {}", error.what());
  }
  AndroidNotificationData::RequestPermission();
}

void NotificationManager::Start() {
  notification->Init();
  // Loops over a copy, because RemoveByID erases from the list itself.
  for (const Notification& each : std::vector(allNotifications.data)) {
    // Either sign is enough to drop a reminder: the device reports it delivered, or its time has
    // passed on the game's clock.
    if (!notification->IsDelivered(each.id) && !each.IsDelivered()) continue;
    notification->CancelNotification(each.id);
    allNotifications.RemoveByID(each.id);
  }
  notification->CancelAllDelivered();
}

void NotificationManager::Update() {
  // The timer stands still until the bundles are ready, so the first timed rebuild comes at least
  // five seconds after that.
  if (!online::BundlesManager::IsInitialized()) return;
  timer += engine::DeltaTime();
  if (timer < kRebuildSeconds) return;
  RebuildSchedule();
  timer = 0;
}

void NotificationManager::RebuildSchedule() {
  notification->CancelAllDelivered();
  // Needed before scheduling anew: the renewed reminders get new ids, and notices under their old
  // ids would otherwise stay on the device beside them.
  notification->CancelAll();
  // Renewed before the choice is made, so these are the newest entries and win over any other
  // reminder within the minimum gap.
  RenewContinueReminders();
  for (const Notification* each : ChooseToSchedule(allNotifications.data)) {
    notification->CreateNotification(each->id, each->title, each->text, each->Due());
  }
  Store();
}

void NotificationManager::RenewContinueReminders() {
  int number = 0;
  for (const int hours : kReminderHours) {
    // The number follows the order of the hours, 24 giving CONTINUE_GAME_1 and 336 giving
    // CONTINUE_GAME_7. The fixed names let each rebuild replace the previous series and push it
    // onward from the present.
    allNotifications.Add(fmt::format("CONTINUE_GAME_{}", ++number),
                         engine::Translate("Notification", "ContinueGameTitle"),
                         engine::Translate("Notification", "ContinueGameText"),
                         GetNotificationTimeOffset(hours));
  }
}

void NotificationManager::Store() const {
  engine::GetPreferences().SetString(NotificationKey(), engine::ToJson(allNotifications));
}

}  // namespace online
