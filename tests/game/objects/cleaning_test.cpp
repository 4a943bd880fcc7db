/*
 * Checks a cleaner that burns wood to take pollution from the water, both while it runs and when
 * it catches up on the time since it last worked. LoadCleaner stores a record with wood and a past
 * time, begins to load the level and listens to both pollution callbacks, and FinishLoading then
 * lets the cleaner catch up. The sums in `live` and `caughtUp` hold water in y and air in z.
 */
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/objects/cleaning/interactive_clear_build.h"
#include "tests/game/world/level_test.h"

namespace objects {
namespace {

using engine::Ref;

/// In the tests' tuning, wood burns for 30 seconds and adds 0.5 to the air each minute, and the
/// cleaner takes 25 from the water each minute.
class CleaningTest : public tests::LevelTest {
 protected:
  /// Begins to load a cleaner that has last worked `secondsAgo`.
  void LoadCleaner(int wood, double secondsAgo) {
    core::LocationObject record = Record("BUILD_PLAYER_0", 17);
    record.Inventory = {Stack("wood", wood)};
    record.TimeSpawn = core::Utility::ConvertToString(core::TimeTick::Now() -
                                                      engine::TimeSpan::FromSeconds(secondsAgo));
    // The record has to be stored before the level loads, since the cleaner finds it by its global
    // ID.
    Locations().AddObject(record, kPlace);
    Load(R"({"components": [{"$type": "InteractiveClearBuild", "data": "objects/water_cleaner",
                             "globalID": "BUILD_PLAYER_0"}]})");

    cleaner = engine::FindComponent<InteractiveClearBuild>();
    // The callbacks are set while the level is still loading. After FinishLoading, the amounts
    // caught up would already have been missed.
    cleaner->OnUpdatePollution = [this](auto... amounts) { live += engine::Vector3(amounts...); };
    cleaner->OnUpdatePollutionFirst = [this](auto... amounts) {
      caughtUp += engine::Vector3(amounts...);
    };
  }

  void FinishLoading() {
    ASSERT_TRUE(StepUntil(&world::LevelManager::IsLoad));
    Step();
  }

  float SecondsLeft() const { return cleaner->Fuel().GetAllTime(cleaner->GetInventory()); }

  Ref<InteractiveClearBuild> cleaner;
  engine::Vector3 live;
  engine::Vector3 caughtUp;
};

TEST_F(CleaningTest, ABurnerSpendsASpanItemByItem) {
  struct Case {
    float span, currentTime, maxTime;
    int woodLeft;
  };
  // The burner has 4 s left and 4 * 30 s in the slots, 124 in all. A span of 65 uses up those 4 s
  // and two pieces, then burns 1 s of a third, which leaves one. Ending exactly on a piece's last
  // second keeps the full time, and only a further second takes the next piece or, with none left,
  // resets both times to 0.
  const Case cases[] = {
      {3, 9, 10, 4}, {4, 10, 10, 4}, {65, 1, 30, 1}, {124, 30, 30, 0}, {125, 0, 0, 0}};
  for (const Case& expected : cases) {
    core::SelectedCountSlotInventory slots(4, 2);
    slots.AddItem(Stack("wood", 4), true);
    core::ResourceParameter burner{.currentTime = 6, .maxTime = 10};
    ASSERT_EQ(burner.GetAllTime(slots), 124);

    burner.AddTime(expected.span, slots);
    EXPECT_EQ(burner.currentTime, expected.currentTime) << expected.span;
    EXPECT_EQ(burner.maxTime, expected.maxTime) << expected.span;
    EXPECT_EQ(slots.GetAllCount(), expected.woodLeft) << expected.span;
  }
}

TEST_F(CleaningTest, CleansAndSmokesUntilTheFuelIsGone) {
  LoadCleaner(1, 0);
  FinishLoading();
  StepSeconds(40);
  // One piece burns for half a minute: 25 / 2 = 12.5 leaves the water and 0.5 / 2 = 0.25 enters
  // the air. The last 10 s add nothing.
  EXPECT_NEAR(live.y, -12.5f, 0.5f);
  EXPECT_NEAR(live.z, 0.25f, 0.01f);
  EXPECT_FALSE(cleaner->Fuel().IsActive());
  EXPECT_FALSE(cleaner->IsDead());
}

TEST_F(CleaningTest, BurnsNothingBeforeItHasCaughtUpInWholeMinutes) {
  LoadCleaner(25, 10 * 60 + 50);
  ASSERT_TRUE(StepUntil([&] { return cleaner->IsSpawned(); }));
  Step();
  EXPECT_FALSE(cleaner->Fuel().IsActive());

  FinishLoading();
  EXPECT_EQ(caughtUp, engine::Vector3(0, -250, 0));
  // Of the 650 s away, ten whole minutes count. They clean 10 * 25 = 250 and burn 600 of the 750 s
  // of wood, and the odd 50 s cost no fuel.
  EXPECT_NEAR(SecondsLeft(), 150, 0.1f);
}

TEST_F(CleaningTest, CatchesUpOnlyAsFarAsTheFuelLasts) {
  LoadCleaner(11, 3600);
  FinishLoading();
  // Eleven pieces last 330 s, which covers five whole minutes of the hour: 5 * 25 = 125 cleaned
  // and 30 s of fuel left.
  EXPECT_EQ(caughtUp.y, -125);
  EXPECT_NEAR(SecondsLeft(), 30, 0.1f);
}

TEST_F(CleaningTest, TimeInTheBuildBasketCostsNoFuel) {
  LoadCleaner(4, 3600);
  const core::LocationObject stored = Locations().ViewObjects(kPlace).front();
  ASSERT_TRUE(StepUntil([&] { return cleaner->IsSpawned(); }));
  cleaner->GetInventory().RemoveItemCount(Stack("wood").ID(), 4);
  // Spawning from the stored record again stands for placing the cleaner out of the basket. The
  // record is an hour old, and catching up on it would burn all 120 s.
  cleaner->Spawn(stored);

  FinishLoading();
  EXPECT_NEAR(SecondsLeft(), 120, 0.1f);
}

}  // namespace
}  // namespace objects
