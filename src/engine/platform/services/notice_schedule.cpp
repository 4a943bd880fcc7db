/*
 * Holds notices until the device's clock reaches their time, then shows them through the `Device`.
 * `scheduled` has those still to come and is what the file stores; `delivered` has the ids of
 * those taken as due. `EndFrame` paces both the checks and the saves in real time, so a crash can
 * lose the changes of about the last minute.
 */
#include "engine/platform/services/notice_schedule.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/services/device.h"
#include "engine/platform/window/application.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr double kCheckSeconds = 0.25;
constexpr double kSaveSeconds = 60;

bool IsDue(const Notice& notice) {
  return DateTime::FromIso(notice.due).value_or(DateTime()) <= DeviceNow();
}

}  // namespace

void Notice::Describe(Fields<Notice>& fields) {
  fields.Required("id", &Notice::id);
  fields.Required("channel", &Notice::channel);
  fields.Required("title", &Notice::title);
  fields.Required("text", &Notice::text);
  fields.Required("due", &Notice::due);
}

NoticeSchedule::NoticeSchedule() {
  if (!FindSystem<Application>()) return;
  file = DataFolder() / "notices.json";
  try {
    // A missing file counts as an empty list.
    scheduled = FromJson<std::vector<Notice>>(ReadFileIfPresent(file).value_or("[]"));
  } catch (const Error& error) {
    LogWarning("The scheduled notices cannot be read: {}", error.what());
  }
  // What fell due while the program was not running is marked as delivered, but not shown.
  TakeDue();
}

NoticeSchedule::~NoticeSchedule() { Save(); }

void NoticeSchedule::Schedule(Notice notice) {
  // A notice with the same id is replaced. If the new one is already due, the old one still goes,
  // and the new one is neither kept nor shown.
  Cancel(notice.id);
  if (!IsDue(notice)) scheduled.push_back(std::move(notice));
}

void NoticeSchedule::Cancel(int id) {
  std::erase_if(scheduled, [id](const Notice& notice) { return notice.id == id; });
  delivered.erase(id);
  isChanged = true;
}

void NoticeSchedule::CancelAllScheduled() {
  // One that has fallen due since the last check must not be lost.
  ShowDue();
  scheduled.clear();
  isChanged = true;
}

void NoticeSchedule::EndFrame() {
  if (RealTime() >= nextCheckTime) {
    nextCheckTime = RealTime() + kCheckSeconds;
    ShowDue();
  }
  if (RealTime() >= nextSaveTime) {
    nextSaveTime = RealTime() + kSaveSeconds;
    Save();
  }
}

void NoticeSchedule::ShowDue() {
  for (const Notice& notice : TakeDue()) GetDevice().ShowNotice(notice.title, notice.text);
}

std::vector<Notice> NoticeSchedule::TakeDue() {
  std::vector<Notice> due;
  // Copied out first, because `Cancel` erases from `scheduled`.
  std::ranges::copy_if(scheduled, std::back_inserter(due), IsDue);
  for (const Notice& notice : due) {
    Cancel(notice.id);
    // Must follow `Cancel`, which takes the id out of `delivered`.
    delivered.insert(notice.id);
  }
  return due;
}

void NoticeSchedule::Save() {
  if (file.empty() || !std::exchange(isChanged, false)) return;
  try {
    WriteFileAtomically(file, ToJson(scheduled));
  } catch (const Error& error) {
    LogWarning("The scheduled notices cannot be stored: {}", error.what());
  }
}

}  // namespace engine
