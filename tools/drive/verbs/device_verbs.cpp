// What the game has left in its data folder, and asked of the device.

#include "engine/platform/files.h"
#include "engine/platform/services/device.h"
#include "engine/platform/services/journal.h"
#include "tools/drive/journey.h"

namespace drive {
namespace {

using engine::Value;

std::filesystem::path DataFile(Journey& journey, std::string_view name) {
  return engine::PathWithin(journey.NextLaunch().options.dataFolder, name);
}

Value ReadJson(Journey& journey, const Arguments& arguments) {
  return Value::Parse(engine::ReadFile(DataFile(journey, arguments.Text(0))));
}

Value DeviceRequests(Journey& journey, const Arguments&) {
  return engine::ReadJournal(DataFile(journey, engine::RecordingDevice::kFileName));
}

Value AnalyticsEvents(Journey& journey, const Arguments& arguments) {
  return engine::ReadJournal(DataFile(journey, "analytics/" + arguments.Text(0) + ".jsonl"));
}

const bool kIsAdded = AddScriptVerbs({
    {"read_json", ReadJson},
    {"device_requests", DeviceRequests},
    {"analytics", AnalyticsEvents},
});

}  // namespace
}  // namespace drive
