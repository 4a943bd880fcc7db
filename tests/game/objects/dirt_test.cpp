/*
 * Checks things that lie in a zone and change its pollution with time: rubbish, a small cleaner,
 * and piles that the player dropped. EnterAfter writes a record with an old time stamp and the
 * zone's starting ratios, and then enters, so the time away is settled during the entry. Drop puts
 * down a fresh pile instead, whose turning into trash follows the clock. Frames alone don't move
 * that clock, which lets the tests compare stamps exactly.
 */
#include "game/core/items/item_manager.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/objects/dirt/interactive_player_dirt.h"
#include "game/objects/dirt/mini_clear_object.h"
#include "game/objects/dirt/player_trash.h"
#include "tests/game/objects/gathering_test.h"

namespace objects {
namespace {

using engine::Ref;
using testing::ElementsAre;
using Pile = InteractivePlayerDirt;

constexpr char kPile[] = "dropped_pile";

class DirtTest : public tests::GatheringTest {
 protected:
  /// Enters a half-polluted zone with a thing of 6 ground and 3 air a minute, last saved that long
  /// ago. `component` is the inside of its JSON record.
  void EnterAfter(double seconds, std::string_view component) {
    Add("objects/source", R"("$type": "ObjectData", "id": 0, "nameBuild": "",
        "groundPollutionPerMinute": 6, "airPollutionPerMinute": 3)");
    core::LocationObject record = Record("TRASH_1", 0, 5);
    record.TimeSpawn = core::Utility::ConvertToString(core::TimeTick::Now().AddSeconds(-seconds));
    record.IsStarted = true;
    Locations().AddObject(record, kPlace);
    Locations().UpdateZone({"", 0.5f, 0, 0.5f}, kPlace);
    // The doubled braces are literal ones for the format call. The record and the zone's ratios
    // are stored by now, because the object looks them up as the zone is entered.
    EnterZone(fmt::format(R"({{"components": [{{"$type": "BoxCollider", "isTrigger": true}},
        {{{}, "data": "objects/source", "objectKey": "TRASH", "globalID": "TRASH_1"}}]}},)",
                          component));
  }

  // Looks at the first record of the place, so the object under test has to be the first one
  // stored.
  static bool IsStampedNow() {
    const std::string& stamp = Locations().ViewObjects(kPlace)[0].TimeSpawn;
    return stamp == core::Utility::ConvertToString(core::TimeTick::Now());
  }

  Ref<Pile> Drop(core::FastItem stack) {
    const auto pile = Create<Pile>(kPile);
    pile->Spawn(std::move(stack));
    Step(5);
    return pile;
  }
};

// 179 seconds hold two whole minutes: ground goes from 50 to 62 and air from 50 to 56. The stamp
// moves to now, so the other 59 seconds aren't counted later. After that, a second of frames adds
// 6 / 60 = 0.1.
TEST_F(DirtTest, RubbishCatchesUpInWholeMinutesAndThenPollutesEachSecond) {
  EnterAfter(179, R"("$type": "InteractiveDirt")");
  EXPECT_FLOAT_EQ(zone->GroundPollution(), 62);
  EXPECT_FLOAT_EQ(zone->AirPollution(), 56);
  EXPECT_TRUE(IsStampedNow());

  StepSeconds(1);
  EXPECT_FLOAT_EQ(zone->GroundPollution(), 62.1f);
}

TEST_F(DirtTest, StoppedRubbishAddsNothingButItsStampMoves) {
  EnterAfter(179, R"("$type": "InteractiveDirt", "isStopPollution": true)");
  StepSeconds(2);
  EXPECT_EQ(zone->GroundPollution(), 50);
  EXPECT_TRUE(IsStampedNow());
}

// The cleaner takes the same rate away. 90 seconds count as one whole minute, from 50 to 44, where
// an exact count would give 41. Ten seconds of frames then take about 1 more.
TEST_F(DirtTest, AStartedCleanersTimeAwayCounts) {
  EnterAfter(90, R"("$type": "MiniClearObject", "zone": {"$ref": "Meadow"})");
  EXPECT_NEAR(zone->GroundPollution(), 44, 0.15f);
  EXPECT_TRUE(IsStampedNow());
  EXPECT_FALSE(Find("TRASH_1")->IsCanInteract());

  StepSeconds(10);
  EXPECT_NEAR(zone->GroundPollution(), 43, 0.25f);
}

TEST_F(DirtTest, ADroppedPileIsHarmlessUntilItTurnsIntoOneBag) {
  EnterZone();
  zone->ClearZone();
  const auto pile = Drop(Stack("wood", 4));
  pile->GetInventory().AddItem(Stack("plastic", 2), true);
  // The first half of the time leaves the pile as it was, and the next wait goes one second past
  // the rest.
  PassSeconds(pile->AllTimeToTrash() / 2);
  StepSeconds(3);
  EXPECT_FLOAT_EQ(pile->TimeProgress(), 0.5f);
  EXPECT_EQ(zone->GroundPollution(), 0);

  PassSeconds(pile->TimeToTrash() + 1);
  StepSeconds(1.1);
  const std::vector<core::FastItem> saved = Locations().ViewObjects(kPlace)[0].Inventory;
  ASSERT_THAT(saved, ElementsAre(Stack("trash_bag")));
  EXPECT_THAT(saved[0].AdditiveItems(),
              ElementsAre(Stack("compost").CloneAdditive(), Stack("plastic").CloneAdditive()));
  EXPECT_EQ(saved[0].AdditiveItems()[0].Count(), 4);
  EXPECT_GT(zone->GroundPollution(), 0);

  // The condition is meant not to come true, so this runs the full 62 seconds of frames and takes
  // the pile past its next stamp.
  EXPECT_FALSE(StepUntil([&] { return !pile->IsTrash(); }, 62)) << "the minute's stamp";
  EXPECT_TRUE(IsStampedNow());
}

// An emptied pile is dead but still in the scene for a while. If it took the axe, the axe would
// vanish with it.
TEST_F(DirtTest, NothingIsDroppedOntoAnEmptiedPileThatIsSinking) {
  EnterZone();
  const auto pile = Drop(Stack("wood"));
  pile->OnUse(player);
  ASSERT_TRUE(pile->IsDead());
  objects::SpawnTrash(Stack("axe"));
  EXPECT_TRUE(pile->GetInventory().IsEmpty());
}

TEST_F(DirtTest, TrashIsTrashAtOnceAndTwoBagsKeepTheirOwnContents) {
  EnterZone();
  core::FastItem bag = Stack("trash_bag");
  bag.AdditiveItems().push_back(Stack("scrap").CloneAdditive());
  const auto trash = Drop(bag);
  EXPECT_TRUE(trash->IsTrash());
  trash->OnDead({});

  auto pile = Drop(Stack("wood"));
  pile->GetInventory().AddItem(bag, true);
  PassSeconds(3600);
  Step();
  pile = Restore(pile, kPile, 10);
  const std::vector<core::FastItem> bags = pile->GetInventory().GetFastItems();
  // Bags compare equal whatever they contain, as both match `bag` here. The next line therefore
  // compares the contents, which would be the same if the two had been merged or shared.
  ASSERT_THAT(bags, ElementsAre(bag, bag));
  EXPECT_NE(bags[0].AdditiveItems(), bags[1].AdditiveItems());
}

TEST_F(DirtTest, APileOfWhatCannotBecomeTrashKeepsIt) {
  EnterZone();
  const auto pile = Drop(Stack("gold", 5));
  PassSeconds(3600);
  Step(5);
  // One error is expected in all, although several frames run after the time is up.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Item 1 dont convert to trash"));
  EXPECT_EQ(pile->GetInventory().GetAllCount(), 5);
}

}  // namespace
}  // namespace objects
