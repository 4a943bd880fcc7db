/*
 * Raises game events on the event bus before and after the manager starts, and compares what each
 * analytics sink has written to its own journal in the test folder.
 */
#include "game/online/analytics/metrica_manager.h"

#include "engine/platform/services/journal.h"
#include "game/core/event_bus.h"
#include "tests/support/platform.h"
#include "tests/support/world_test.h"

namespace tests {
namespace {

using core::EventBus;
using core::IMetricaHandler;
using testing::ElementsAre;
using testing::StartsWith;

struct MetricaManagerTest : WorldTest {
  // Joins the name and the parameters of each entry, so that a sale of wood reads as
  // SOLD{"value":"wood"}. Entries without an event are skipped; one that has an event must have
  // parameters too.
  std::vector<std::string> EventsOf(const std::string& sink) const {
    std::vector<std::string> events;
    for (const auto& entry : engine::ReadJournal(folder.Path() / "analytics" / (sink + ".jsonl"))) {
      if (!entry.Find("event")) continue;
      events.push_back(entry.Find("event")->AsString() + entry.Find("parameters")->ToJson());
    }
    return events;
  }
};

TEST_F(MetricaManagerTest, EachSinkGetsEventsInItsOwnFormOnceStarted) {
  UseDataFolder(folder.Path());
  const auto manager = engine::Node::Create("Analytics")->Add<online::MetricaManager>();
  EventBus::RaiseEvent(&IMetricaHandler::ReportEvent, "TOO_EARLY");
  manager->Init();
  // A second start must add nothing: each list below holds OPEN_APP once.
  manager->Init();
  EventBus::RaiseEvent(&IMetricaHandler::ReportEvent, "SOLD", "wood");
  EventBus::RaiseEvent(&IMetricaHandler::ReportEventLevelStart, "Yard");

  EXPECT_THAT(EventsOf("event_stream"), ElementsAre("OPEN_APP{}", R"(SOLD{"value":"wood"})"));
  EXPECT_THAT(EventsOf("attribution"), ElementsAre("OPEN_APP{}", R"(SOLD{"af_date_a":"wood"})"));
  EXPECT_THAT(EventsOf("session"), ElementsAre("OPEN_APP{}", R"(SOLD{"string":"wood"})"));
  // The level start appears in this list alone, and wood arrives here as WOOD.
  EXPECT_THAT(EventsOf("parameters"),
              ElementsAre("login{}", R"(OPEN_APP{"VALUE":"FINISH"})", R"(SOLD{"VALUE":"WOOD"})",
                          R"(level_start{"Quest":"Yard"})"));

  StepSeconds(2.5);
  EventBus::RaiseEvent(&IMetricaHandler::OnLoadingScene);
  EventBus::RaiseEvent(&IMetricaHandler::OnLoadingScene);
  // Only the start of the time is compared, as its fraction depends on the frames stepped. The
  // second scene load adds no entry.
  EXPECT_THAT(EventsOf("engine"), ElementsAre("OPEN_APP{}", R"(SOLD{"Value":"wood"})",
                                              StartsWith(R"(FIRST_ENTER_TIME{"Value":"2.)")));
}

}  // namespace
}  // namespace tests
