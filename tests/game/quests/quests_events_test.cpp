/*
 * Changes quest states in the dialogue log by hand and checks what the listening component then
 * reports to analytics. A fixture pins the device clock, so the durations come out exact, and
 * subscribes a recorder that keeps the reports as strings in one list in the order they come. A
 * test starts the component on a node, changes states, and drains the list, so an expectation
 * covers what was heard since the last drain. The last test needs none of this and checks the text
 * form of time spans directly.
 */
#include "game/quests/quests_events.h"

#include "engine/dialogue/dialogue.h"
#include "engine/scene/node.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "tests/support/world_test.h"

namespace quests {
namespace {

using engine::DateTime;
using engine::QuestState;
using engine::TimeSpan;
using testing::ElementsAre;
using testing::IsEmpty;

/// What analytics hears.
struct Analytics : engine::Object, core::IMetricaHandler {
  void OnLoadingScene() override {}
  void ReportEvent(std::string_view message) override { events.emplace_back(message); }
  void ReportEvent(std::string_view message, std::string_view json) override {
    // Message "A" with json "B" is kept as "A B"; sharing one list with the level reports lets a
    // test check the order across all of them.
    events.push_back(fmt::format("{} {}", message, json));
  }
  void ReportEventLevelStart(std::string_view value) override {
    events.push_back(fmt::format("start {}", value));
  }
  void ReportEventLevelEnd(std::string_view value) override {
    events.push_back(fmt::format("end {}", value));
  }
  std::vector<std::string> events;
};

class QuestsEventsTest : public tests::WorldTest {
 protected:
  QuestsEventsTest() {
    SetClock("10:00:00");
    core::EventBus::Subscribe(&analytics);
  }
  // The device clock outlives the fixture, so a pinned time would carry over into later tests.
  ~QuestsEventsTest() override { engine::SetDeviceClock(std::nullopt); }

  static void SetClock(const std::string& time) {
    // The date is fixed, so the span between two calls is the difference of their times of day.
    engine::SetDeviceClock(DateTime::FromIso("2026-06-01T" + time));
  }
  /// As the game starts it.
  static engine::Ref<engine::Node> Start() {
    // Hands back the node rather than the component, so that a test can destroy it and start
    // again.
    return &engine::Node::Create("DialogueEvents")->Add<QuestsEvents>()->GetNode();
  }
  static engine::QuestLog& Log() { return engine::GetQuestLog(); }
  std::vector<std::string> Take() { return std::exchange(analytics.events, {}); }

  Analytics analytics;
};

TEST_F(QuestsEventsTest, ReportsEachNewStateAndTheTimeFromActiveToSuccess) {
  Start();
  Log().Add("2. Дрова", "", QuestState::Active);
  // The event name is in upper case, Cyrillic included, while the level start keeps the quest's
  // own spelling.
  EXPECT_THAT(Take(), ElementsAre("QUEST_ACTIVE_2. ДРОВА ACTIVE", "start QUEST_ACTIVE_2. Дрова"));

  // The same state again says nothing, and other states only are remembered.
  Log().SetState("2. Дрова", QuestState::Active);
  // This state does not stop the timing: the success below is measured from 10:00:00, which gives
  // 01:02:03.
  Log().SetState("2. Дрова", QuestState::ReturnToNPC);
  EXPECT_THAT(Take(), IsEmpty());

  SetClock("11:02:03");
  Log().SetState("2. Дрова", QuestState::Success);
  EXPECT_THAT(Take(), ElementsAre("TIME_QUEST_2. ДРОВА 01:02:03", "QUEST_SUCCESS_2. ДРОВА SUCCESS",
                                  "end QUEST_SUCCESS_2. Дрова"));

  // Back to active, the timing starts afresh.
  SetClock("12:00:00");
  Log().SetState("2. Дрова", QuestState::Active);
  SetClock("12:00:30");
  Log().SetState("2. Дрова", QuestState::Success);
  EXPECT_THAT(Take(), ElementsAre("QUEST_ACTIVE_2. ДРОВА ACTIVE", "start QUEST_ACTIVE_2. Дрова",
                                  "TIME_QUEST_2. ДРОВА 00:00:30", "QUEST_SUCCESS_2. ДРОВА SUCCESS",
                                  "end QUEST_SUCCESS_2. Дрова"));
}

TEST_F(QuestsEventsTest, AfterARestartOnlyWhatHasBeenSeenSinceIsTimed) {
  auto events = Start();
  Log().Add("Well", "", QuestState::Active);
  Log().Add("Pond", "", QuestState::Active);
  // Destroyed at once, so that the old component is gone before the next one starts.
  events->DestroyNow();
  Take();

  // The game starts again, and forgets what it had reported.
  events = Start();
  Log().SetState("Well", QuestState::Active);
  // The new component has not seen this quest active, so its success comes without a time. "Well"
  // was set active again above, and the clock stands still, hence 00:00:00.
  Log().SetState("Pond", QuestState::Success);
  Log().SetState("Well", QuestState::Success);
  EXPECT_THAT(Take(), ElementsAre("QUEST_ACTIVE_WELL ACTIVE", "start QUEST_ACTIVE_Well",
                                  "QUEST_SUCCESS_POND SUCCESS", "end QUEST_SUCCESS_Pond",
                                  "TIME_QUEST_WELL 00:00:00", "QUEST_SUCCESS_WELL SUCCESS",
                                  "end QUEST_SUCCESS_Well"));
}

TEST_F(QuestsEventsTest, SpansAreWrittenInTheirConstantForm) {
  // Days appear, with a dot, when there are any; a fraction takes seven digits, so 1.5 seconds
  // ends in .5000000; a minus goes before the whole.
  const std::pair<TimeSpan, const char*> cases[] = {
      {TimeSpan(), "00:00:00"},
      {TimeSpan::FromSeconds(59), "00:00:59"},
      {TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
           TimeSpan::FromSeconds(4),
       "1.02:03:04"},
      {TimeSpan::FromDays(12), "12.00:00:00"},
      {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
      {TimeSpan::FromSeconds(0.000001), "00:00:00.0000010"},
      {TimeSpan() - TimeSpan::FromSeconds(90), "-00:01:30"},
  };
  for (const auto& [span, text] : cases) EXPECT_EQ(QuestsEvents::ToConstantForm(span), text);
}

}  // namespace
}  // namespace quests
