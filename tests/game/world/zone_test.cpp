/*
 * Tests how a zone's saved pollution ratios become amounts, how changes to them are clamped and
 * saved, and what follows from their mean, such as scenery, reminders and regrowth. A saved state
 * must be added through Locations() before the level is loaded, because the zone takes its
 * starting ratios from there.
 */
#include "game/world/zones/zone.h"

#include "engine/base/fields/fields.h"
#include "engine/platform/preferences.h"
#include "game/core/event_bus.h"
#include "game/events/hud_handlers.h"
#include "game/online/notifications/notification_manager.h"
#include "tests/game/world/level_test.h"

namespace world {
namespace {

using engine::Ref;

class ZoneTest : public tests::LevelTest {
 protected:
  // Dry has no maximum for water, so its mean covers ground and air alone; wet counts all three.
  ZoneTest() {
    Add("dry", R"("$type": "ZoneData", "nameKey": "dry", "maxGroundPollution": 100,
                  "maxAirPollution": 10)");
    Add("wet", R"("$type": "ZoneData", "nameKey": "wet", "maxGroundPollution": 100,
                  "maxWaterPollution": 50, "maxAirPollution": 10)");
  }

  /// A zone of 20 by 20.
  static std::string ZoneAt(std::string_view data, int x, std::string_view child = "{}") {
    // The collider reaches 10 to each side of x, so zones at 0 and 20 share a border at x = 10.
    // `child` becomes a third child beside Clean and Dirty.
    return fmt::format(R"({{"position": [{}, 0, 0], "components": [
        {{"$type": "BoxCollider", "size": [20, 20, 20]}},
        {{"$type": "Zone", "zoneData": "{}", "clearObjects": {{"$ref": "Clean"}},
          "dirtObjects": {{"$ref": "Dirty"}}}}],
        "children": [{{"name": "Clean"}}, {{"name": "Dirty"}}, {}]}})",
                       x, data, child);
  }

  static Zone& First() { return *engine::FindComponent<Zone>(); }
  static bool Shows(std::string_view name) { return First().GetNode().Find(name)->IsActive(); }
};

TEST_F(ZoneTest, BeginsPollutedAndTakesChangesOnlyOnceStarted) {
  Load(ZoneAt("dry", 0));
  ASSERT_TRUE(StepUntil(&LevelManager::IsLoad));
  EXPECT_EQ(*Locations().GetZoneObject(kPlace, "dry"), (core::ZoneObject{"dry", 1, 0, 1}));

  // Before the start, UpdatePollution is ignored and ground stays at 100, while
  // UpdatePollutionFirst applies at once and unclamped: 10 - 25 = -15.
  First().UpdatePollution(-1000, 0, 0);
  First().UpdatePollutionFirst(0, 0, -25);
  EXPECT_EQ(First().GroundPollution(), 100);
  EXPECT_EQ(First().AirPollution(), -15);

  StepSeconds(1.1);
  // Air has been clamped from -15 to 0 by now, so the mean is (100/100 + 0/10) / 2 = 0.5.
  EXPECT_EQ(First().GetValuePollutionProgress(), 0.5f);
  First().UpdatePollution(-1000, 5, 0);
  StepSeconds(1.1);
  EXPECT_EQ(*Locations().GetZoneObject(kPlace, "dry"), (core::ZoneObject{"dry", 0, 0, 0}));

  First().UpdatePollutionFirst(-30, 0, 0);
  StepSeconds(1.1);
  EXPECT_EQ(First().GroundPollution(), 0) << "after an object that has caught up late";
}

TEST_F(ZoneTest, RemindsThePlayerWhileItIsPolluted) {
  Spawn(R"({"components": [{"$type": "NotificationManager"}]})");
  const auto reminders = [] {
    const std::string stored =
        engine::GetPreferences().GetString(online::NotificationManager::NotificationKey(), "{}");
    std::map<std::string, int> hours;
    for (const auto& each : engine::FromJson<online::AllNotifications>(stored).data) {
      if (!each.idSender.starts_with("ZONE_")) continue;
      hours[each.idSender] = engine::RoundToInt((each.Due() - engine::DeviceNow()).TotalHours());
    }
    return hours;
  };
  // A mean of 0.29 is just too clean for reminders; 30/100 and 3/10 below give 0.3, which is
  // enough.
  Locations().AddZone({"dry", 0.29f, 0, 0.29f}, kPlace);
  Enter(ZoneAt("dry", 0));
  EXPECT_THAT(reminders(), testing::IsEmpty());

  First().Initialize(30, 0, 3);
  EXPECT_EQ(reminders(),
            (std::map<std::string, int>{{"ZONE_1", 24}, {"ZONE_2", 48}, {"ZONE_3", 72}}));
}

TEST_F(ZoneTest, SavedRatiosScaleToTheMaxima) {
  // Ground is 0.1 * 100 = 10 and water 0.4 * 50 = 20. The air ratio 7 counts as 1, so the mean is
  // (0.1 + 0.4 + 1) / 3 = 0.5.
  Locations().AddZone({"wet", 0.1f, 0.4f, 7}, kPlace);
  Enter(ZoneAt("wet", 0));
  EXPECT_FLOAT_EQ(First().GroundPollution(), 10);
  EXPECT_FLOAT_EQ(First().WaterPollution(), 20);
  EXPECT_FLOAT_EQ(First().GetValuePollutionProgress(), 0.5f);
}

TEST_F(ZoneTest, SceneryFollowsTheMean) {
  Enter(ZoneAt("dry", 0));
  // Both limits are strict for clean scenery: 0.2 still shows neither, 0.19 shows Clean.
  const std::tuple<float, bool, bool> cases[] = {
      {1, false, true}, {0.5f, false, false}, {0.2f, false, false}, {0.19f, true, false}};
  for (const auto& [ratio, isClean, isDirty] : cases) {
    First().Initialize(100 * ratio, 0, 10 * ratio);
    EXPECT_EQ(Shows("Clean"), isClean) << ratio;
    EXPECT_EQ(Shows("Dirty"), isDirty) << ratio;
  }
}

TEST_F(ZoneTest, RubbishCleansItsOwnZoneOnce) {
  Locations().AddObject(Record("TRASH_1", kDrum, 2), kPlace);
  Enter(ZoneAt("dry", 0) + "," + ZoneAt("wet", 20));

  Find("TRASH_1")->OnDead({});
  Find("TRASH_1")->OnDead({});

  EXPECT_EQ(First().GroundPollution(), 60);
  EXPECT_FLOAT_EQ(Find("TRASH_1")->GetPollutionGroundOnZone(), 40);
  EXPECT_EQ(engine::FindComponents<Zone>()[1]->GroundPollution(), 100);
}

TEST_F(ZoneTest, NatureGrowsBackAsFarAsTheZoneIsClean) {
  Enter(ZoneAt("dry", 0, R"({"components": [{"$type": "SpawnZone", "items": ["objects/drum"],
      "spawnOnRealtime": true, "cdSpawn": 0.2,
      "points": [{"$ref": "A"}, {"$ref": "B"}, {"$ref": "C"}, {"$ref": "D"}]}],
      "children": [{"name": "A"}, {"name": "B", "position": [3, 0, 0]},
                   {"name": "C", "position": [6, 0, 0]}, {"name": "D", "position": [6, 0, 3]}]})"));
  // The ratios must fall, since what grew in one round is still there in the next. Above 0.5
  // nothing grows; from there the clean share of the 4 points is rounded up, so 0.4 gives 4 * 0.6
  // = 2.4, hence 3.
  for (const auto& [ratio, count] : {std::pair{0.55f, 0}, {0.5f, 2}, {0.4f, 3}, {0.0f, 4}}) {
    First().Initialize(100 * ratio, 0, 10 * ratio);
    StepSeconds(2);
    EXPECT_EQ(SavedIDs().size(), count) << ratio;
  }
}

// Hide clears the name whichever zone it concerns, so the Hide for the zone left must come before
// the Show for the one entered.
struct ZonePanel : engine::Object, events::IZoneHandler {
  void Show(Ref<Zone> zone) override { shown = zone->NameKey(); }
  void UpdateView(Ref<Zone>) override {}
  void Hide() override { shown.clear(); }

  std::string shown;
};

TEST_F(ZoneTest, ThePanelFollowsThePlayerAcrossABorder) {
  ZonePanel panel;
  core::EventBus::Subscribe(&panel);
  Enter(ZoneAt("dry", 0) + "," + ZoneAt("wet", 20));

  engine::Node& body = player::PlayerManager::GetPlayerController()->GetNode();
  for (const auto& [x, shown] : {std::pair{5, "dry"}, {10, "wet"}, {15, "wet"}, {40, ""}}) {
    body.SetPosition({x, 0, 0});
    Step(5);
    EXPECT_EQ(panel.shown, shown) << x;
  }
}

}  // namespace
}  // namespace world
