/*
 * Carries out the game's requests through SDL and libnotify, or, in `RecordingDevice`, only notes
 * them in a journal, where "kind" tells the requests apart. Failures on the desktop are at most
 * logged, and the caller hears nothing of them.
 */
#include "engine/platform/services/device.h"

#include <SDL.h>
#include <libnotify/notify.h>

#include "engine/base/fields/value.h"
#include "engine/base/log.h"
#include "engine/platform/services/journal.h"
#include "engine/platform/window/application.h"

namespace engine {
namespace {

void Record(Value::Members request) {
  AppendToJournal(DataFolder() / RecordingDevice::kFileName, std::move(request));
}

}  // namespace

void DesktopDevice::OpenAddress(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

void DesktopDevice::ShowNotice(const std::string& title, const std::string& text) {
  // Started by the first notice. If that fails, this notice is dropped and the next one tries
  // again.
  if (!notify_is_initted() && !notify_init(name.c_str())) return;
  NotifyNotification* notice = notify_notification_new(title.c_str(), text.c_str(), nullptr);
  if (!notify_notification_show(notice, nullptr)) LogInfo("The desktop shows no notices");
  // The new notice is ours to release, whether it was shown or not.
  g_object_unref(notice);
}

void RecordingDevice::OpenAddress(const std::string& url) {
  Record({{"kind", "address"}, {"url", url}});
}

void RecordingDevice::Vibrate() { Record({{"kind", "vibration"}}); }

void RecordingDevice::ShowNotice(const std::string& title, const std::string& text) {
  Record({{"kind", "notice"}, {"title", title}, {"text", text}});
}

}  // namespace engine
