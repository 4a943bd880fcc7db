/*
 * Listens to the quest log and turns each real change of state into analytics events.
 * OnQuestStateChange filters repeats through questsStates, then hands the change to
 * OnUpdateTimeQuest, which keeps the start in questsStarts on Active and reports the elapsed time
 * on Success. ToConstantForm writes that time as text. Both maps live in memory, so a success
 * whose start was not seen here sends no time.
 */
#include "game/quests/quests_events.h"

#include <cstdlib>

#include "engine/base/fields/fields.h"
#include "engine/base/values/utf8.h"
#include "engine/dialogue/dialogue.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"

namespace quests {

using core::EventBus;
using core::IMetricaHandler;
using engine::QuestState;

namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

}  // namespace

ENGINE_REGISTER(QuestsEvents);

void QuestsEvents::Describe(engine::Fields<QuestsEvents>&) {}

void QuestsEvents::OnCreate() {
  engine::GetQuestLog().onStateChanged.Add(this, &QuestsEvents::OnQuestStateChange);
}

void QuestsEvents::OnQuestStateChange(const std::string& value) {
  const QuestState state = engine::GetQuestLog().State(value);
  const auto known = questsStates.find(value);
  // The log can announce one state twice, as when the finishing stage sets Success again; only the
  // first is reported.
  if (known != questsStates.end() && known->second == state) return;

  OnUpdateTimeQuest(value, state);
  if (state == QuestState::Success) {
    EventBus::RaiseEvent(&IMetricaHandler::ReportEvent, "QUEST_SUCCESS_" + engine::ToUpper(value),
                         "SUCCESS");
    EventBus::RaiseEvent(&IMetricaHandler::ReportEventLevelEnd, "QUEST_SUCCESS_" + value);
  } else if (state == QuestState::Active) {
    EventBus::RaiseEvent(&IMetricaHandler::ReportEvent, "QUEST_ACTIVE_" + engine::ToUpper(value),
                         "ACTIVE");
    EventBus::RaiseEvent(&IMetricaHandler::ReportEventLevelStart, "QUEST_ACTIVE_" + value);
  }
  // States that send no event are stored too, so Active, ReturnToNPC, Active counts as two changes
  // and the second Active restarts the timing.
  questsStates.insert_or_assign(value, state);
}

void QuestsEvents::OnUpdateTimeQuest(const std::string& value, QuestState currentState) {
  if (currentState == QuestState::Success) {
    const auto start = questsStarts.find(value);
    if (start == questsStarts.end()) return;
    const engine::TimeSpan taken =
        core::TimeTick::Now() - core::Utility::ConvertToDateTime(start->second);
    EventBus::RaiseEvent(&IMetricaHandler::ReportEvent, "TIME_QUEST_" + engine::ToUpper(value),
                         ToConstantForm(taken));
  } else if (currentState == QuestState::Active) {
    questsStarts.insert_or_assign(value, core::Utility::ConvertToString(core::TimeTick::Now()));
  }
}

std::string QuestsEvents::ToConstantForm(engine::TimeSpan span) {
  const bool isNegative = span < engine::TimeSpan();
  // Dropping the sign first keeps the division and remainder below non-negative: -1.5 seconds
  // gives 1 and 500000, written "-00:00:01.5000000".
  const std::int64_t micros =
      std::llabs(static_cast<std::int64_t>(std::llround(span.TotalSeconds() * 1e6)));
  const std::int64_t seconds = micros / kMicrosecondsPerSecond;
  const std::int64_t fraction = micros % kMicrosecondsPerSecond;
  std::string text = isNegative ? "-" : "";
  if (seconds >= 86400) text += fmt::format("{}.", seconds / 86400);
  // For 93784 seconds the day part is 1, and the rest gives 26 % 24 = 2, 1563 % 60 = 3 and 4, so
  // "1.02:03:04".
  text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  // Seven digits, in tenths of a microsecond.
  if (fraction != 0) text += fmt::format(".{:06}0", fraction);
  return text;
}

}  // namespace quests
