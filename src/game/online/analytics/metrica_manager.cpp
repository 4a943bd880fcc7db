/*
 * Sends one game event to five analytics services, renaming the value's key for each of them.
 * `Init` opens the sessions and raises `isInit`, which the reporting methods test before they
 * send. It also starts a clock that `Update` advances until the first `OnLoadingScene`, which
 * reports the time and stops it for good. `OnQuit` closes what `Init` opened.
 */
#include "game/online/analytics/metrica_manager.h"

#include "engine/base/fields/fields.h"
#include "engine/base/values/utf8.h"
#include "engine/platform/services/analytics.h"
#include "game/core/event_bus.h"

namespace online {
namespace {

engine::Analytics& Services() { return engine::GetSystem<engine::Analytics>(); }

void Send(std::string_view sink, std::string_view event) { Services().Send(sink, event, {}); }

void Send(std::string_view sink, std::string_view event, std::string name, std::string_view value) {
  Services().Send(sink, event, {{std::move(name), std::string(value)}});
}

}  // namespace

ENGINE_REGISTER(MetricaManager);

void MetricaManager::AwakeSingletone() { core::EventBus::Subscribe(this); }

void MetricaManager::Init() {
  if (isInit) return;
  // Has to be set before the reports below, since `ReportEvent` drops an event while it is false.
  isInit = true;
  Services().StartSession(sinks::kAttribution);
  Services().StartSession(sinks::kSession);
  Send(sinks::kParameters, "login");
  ReportEvent("OPEN_APP");
  checkFirstEnterTime = true;
}

void MetricaManager::Update() {
  if (checkFirstEnterTime) firstEnterTime += engine::DeltaTime();
}

void MetricaManager::OnQuit() {
  if (!isInit) return;
  Services().EndSession(sinks::kSession);
  Services().Flush(sinks::kEventStream);
}

// Needs no test of `isInit`, because `Init` alone raises `checkFirstEnterTime`. Clearing it here
// makes later scenes send nothing.
void MetricaManager::OnLoadingScene() {
  if (!checkFirstEnterTime) return;
  checkFirstEnterTime = false;
  const std::string time = fmt::to_string(firstEnterTime);
  ReportEvent("FIRST_ENTER_TIME", time);
  Send(sinks::kParameters, "join_group");
  Send(sinks::kParameters, "level_up", "Time", time);
}

void MetricaManager::ReportEvent(std::string_view message) {
  if (!isInit) return;
  Send(sinks::kEventStream, message);
  Send(sinks::kParameters, message, "VALUE", "FINISH");
  Send(sinks::kEngine, message);
  Send(sinks::kAttribution, message);
  Send(sinks::kSession, message);
}

void MetricaManager::ReportEvent(std::string_view message, std::string_view json) {
  if (!isInit) return;
  Send(sinks::kEventStream, message, "value", json);
  // Only this service gets the value in upper case: "Start" goes out as "START" here and unchanged
  // to the other four.
  Send(sinks::kParameters, message, "VALUE", engine::ToUpper(json));
  Send(sinks::kEngine, message, "Value", json);
  Send(sinks::kAttribution, message, "af_date_a", json);
  Send(sinks::kSession, message, "string", json);
}

void MetricaManager::ReportEventLevelStart(std::string_view value) {
  if (isInit) Send(sinks::kParameters, "level_start", "Quest", value);
}

void MetricaManager::ReportEventLevelEnd(std::string_view value) {
  if (isInit) Send(sinks::kParameters, "level_end", "Quest", value);
}

}  // namespace online
