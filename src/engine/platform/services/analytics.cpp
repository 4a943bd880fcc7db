/*
 * Turns session marks and events into records, one journal line each. They all pass through
 * `Write`, which stamps the time and drops the entry in a world without an `Application`.
 */
#include "engine/platform/services/analytics.h"

#include "engine/base/values/date_time.h"
#include "engine/platform/services/journal.h"
#include "engine/platform/window/application.h"

namespace engine {
namespace {

void Write(std::string_view sink, Value::Members entry) {
  if (!FindSystem<Application>()) return;
  // Added last, so a line reads {"session": "start", "time": ...}.
  entry.push_back({"time", DeviceNow().ToIso()});
  AppendToJournal(DataFolder() / "analytics" / (std::string(sink) + ".jsonl"), std::move(entry));
}

}  // namespace

void Analytics::StartSession(std::string_view sink) { Write(sink, {{"session", "start"}}); }

void Analytics::EndSession(std::string_view sink) { Write(sink, {{"session", "end"}}); }

void Analytics::Send(std::string_view sink, std::string_view event, Value::Members parameters) {
  Write(sink, {{"event", std::string(event)}, {"parameters", std::move(parameters)}});
}

}  // namespace engine
