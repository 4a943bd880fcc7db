/*
 * Passes the game's notifications to the engine's notice schedule on a single channel, asking for
 * the Android notification permission first. Init registers that channel, so it belongs before the
 * first CreateNotification, which names the channel in each notice. The id given at creation is
 * the handle for later cancelling and for asking about delivery.
 */
#include "game/online/notifications/abstract_notification.h"

#include "engine/platform/services/device.h"
#include "engine/platform/services/notice_schedule.h"

namespace online {
namespace {

constexpr std::string_view kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* kChannel = "channel_vireluna";
constexpr int kDefaultImportance = 3;

engine::NoticeSchedule& Notices() { return engine::GetSystem<engine::NoticeSchedule>(); }

}  // namespace

void AndroidNotificationData::RequestPermission() {
  engine::Device& device = engine::GetDevice();
  if (!device.HasPermission(kPermission)) device.RequestPermission(kPermission);
}

void AndroidNotificationData::Init() {
  RequestPermission();
  Notices().RegisterChannel(
      {kChannel, "Vireluna Channel", "Generic notifications", kDefaultImportance});
}

void AndroidNotificationData::CreateNotification(int id, const std::string& title,
                                                 const std::string& text, engine::DateTime date) {
  // The schedule takes the time as ISO text, not as a DateTime.
  Notices().Schedule({id, kChannel, title, text, date.ToIso()});
}

void AndroidNotificationData::CancelNotification(int id) { Notices().Cancel(id); }

bool AndroidNotificationData::IsDelivered(int id) const { return Notices().IsDelivered(id); }

void AndroidNotificationData::CancelAllDelivered() { Notices().ClearDelivered(); }

// Touches what is scheduled; notices already shown are cleared by CancelAllDelivered.
void AndroidNotificationData::CancelAll() { Notices().CancelAllScheduled(); }

}  // namespace online
