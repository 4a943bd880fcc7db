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

/// The text of a file of the data folder, or nil when there is none.
Value ReadText(Journey& journey, const Arguments& arguments) {
  const std::optional<std::string> text =
      engine::ReadFileIfPresent(DataFile(journey, arguments.Text(0)));
  return text ? Value(*text) : Value();
}

/// Replaces a file of the data folder with that text, for the next start.
Value WriteText(Journey& journey, const Arguments& arguments) {
  engine::WriteFileAtomically(DataFile(journey, arguments.Text(0)), arguments.Text(1));
  return {};
}

Value DeviceRequests(Journey& journey, const Arguments&) {
  return engine::ReadJournal(DataFile(journey, engine::RecordingDevice::kFileName));
}

Value AnalyticsEvents(Journey& journey, const Arguments& arguments) {
  return engine::ReadJournal(DataFile(journey, "analytics/" + arguments.Text(0) + ".jsonl"));
}

const bool kIsAdded = AddScriptVerbs({
    {"read_json", ReadJson},
    {"read_text", ReadText},
    {"write_text", WriteText},
    {"device_requests", DeviceRequests},
    {"analytics", AnalyticsEvents},
});

}  // namespace
}  // namespace drive
