/*
 * Checks a factory whose line turns time into goods and waste, and whose storages overflow into
 * the zone outside. FactoryTest supplies the object kinds, zones and helpers that the other
 * fixtures share. FactoryInsideTest runs the machines as live objects in the hall, while
 * FactoryOutsideTest stays in the yard and runs the same factory on its saved records.
 * FactoryMenuTest opens the screens on the live machines. The records have to be ready before a
 * scene is entered, because the catch-up starts from them.
 */
#include "engine/render/effects/particle_emitter.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/items/item_manager.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/objects/factory/factory_main_room.h"
#include "game/objects/factory/factory_outside.h"
#include "game/objects/factory/factory_production_object.h"
#include "game/objects/factory/factory_storage_object.h"
#include "game/ui/host/ui_manager.h"
#include "game/world/locations/location_data.h"
#include "tests/game/world/level_test.h"

namespace objects {
namespace {

using core::LocationObject;
using core::TypeObject;
using core::ZoneObject;
using engine::Ref;

// This and the three numbers below must match the IDs in the JSON of the constructor.
constexpr int kHall = 72;  ///< The factory's location, with its machine and storages.
constexpr int kYard = 73;  ///< The location around it, whose zone takes the waste.
constexpr int kLine = 710;
constexpr int kTank = 711;

/// A line that makes a filter a minute (the tests' tuning), whose waste pollutes twice as much at
/// its second level; a tank that takes 5 stones a cycle, holds 10 and then 15, and pours ground 10,
/// water 20 and air 5 into the yard's zone; and a skip that takes 4 and releases ground alone.
/// The yard's zone "wet" has the maxima 100, 50 and 10, and "dry" has no water.
class FactoryTest : public tests::LevelTest {
 protected:
  FactoryTest() {
    Add("hall", R"("$type": "LocationData", "locationID": 72, "sceneName": "Hall")");
    Add("yard", R"("$type": "LocationData", "locationID": 73, "sceneName": "Yard")");
    Add("wet", R"("$type": "ZoneData", "nameKey": "wet", "maxGroundPollution": 100,
                  "maxWaterPollution": 50, "maxAirPollution": 10)");
    // No water maximum is given here, so it is 0. That is the case in which a ratio of water to
    // its maximum can't be formed.
    Add("dry", R"("$type": "ZoneData", "nameKey": "dry", "maxGroundPollution": 100,
                  "maxAirPollution": 10)");
    Add("objects/test_line", R"("$type": "ObjectData", "id": 710, "nameBuild": "Line",
        "isFactoryProduction": true, "recipes": ["recipes/factory/filter"], "upgrades": [{}],
        "upgradesFactor": [1, 2])");
    // The capacity is the maximum times the factor of the level: 10 * 1 = 10, and then 10 * 1.5 =
    // 15. One entry in `upgrades` makes two levels.
    Add("objects/test_tank", R"("$type": "ObjectData", "id": 711, "nameBuild": "Tank",
        "isFactoryStorage": true, "maxCountPollution": 10, "upgradesFactor": [1, 1.5],
        "upgrades": [{"resurces": [{"resurce": "items/wood", "minCount": 3, "maxCount": 3}]}],
        "pollutionResurces": {"resurces": [{"resurce": "items/stone", "minCount": 5,
                                            "maxCount": 5}]},
        "groundPollution": 10, "waterPollution": 20, "airPollution": 5)");
    Add("objects/test_skip", R"("$type": "ObjectData", "id": 712, "nameBuild": "Skip",
        "isFactoryStorage": true, "maxCountPollution": 10, "upgradesFactor": [1],
        "pollutionResurces": {"resurces": [{"resurce": "items/stone", "minCount": 4,
                                            "maxCount": 4}]},
        "groundPollution": 30)");
    Add("factory_kinds", R"("$type": "AllObjectData", "datas": ["objects/drum", "objects/crate",
        "objects/test_line", "objects/test_tank", "objects/test_skip"])");
    Add("factory_managers", R"("components": [
        {"$type": "BundlesManager", "dontDestroyOnLoad": true},
        {"$type": "ItemManager", "items": "catalogues/items", "recipes": "catalogues/recipes",
         "objectsData": "factory_kinds"}])");
    // The item manager in place doesn't list the kinds added above, so another takes over with a
    // catalogue that does. The old one is destroyed at once and not at the end of a frame, so the
    // two don't exist side by side.
    core::ItemManager::Instance()->GetNode().DestroyNow();
    engine::LoadAsset<engine::Node>("factory_managers")->Instantiate();
  }

  // Writes a time the way records store it. The clock stands still while frames run, so a stamp
  // can be compared with Now() as text.
  static std::string Now(double secondsAgo = 0) {
    return core::Utility::ConvertToString(core::TimeTick::Now().AddSeconds(-secondsAgo));
  }

  // Returns a copy, or an empty zone if the save has none of that name, so a missing zone shows up
  // as wrong numbers.
  static ZoneObject SavedZone(std::string_view nameKey = "wet") {
    const ZoneObject* saved = Locations().GetZoneObject(kYard, nameKey);
    return saved ? *saved : ZoneObject{};
  }

  static LocationObject Saved(int location, std::string_view globalID) {
    for (const LocationObject& record : Locations().ViewObjects(location)) {
      if (record.GlobalID == globalID) return record;
    }
    // This marks the test as failed but lets it go on, with an empty record in place of the
    // missing one.
    ADD_FAILURE() << "no record of " << globalID;
    return {};
  }

  // A record has no live inventory to ask, so its stacks are added up with the function of the
  // outside factory.
  static int CountIn(const LocationObject& record) {
    return FactoryOutside::GetAllCount(record.Inventory);
  }

  static void ExpectZone(const ZoneObject& actual, float ground, float water, float air) {
    EXPECT_FLOAT_EQ(actual.GroundPollution, ground);
    EXPECT_FLOAT_EQ(actual.WaterPollution, water);
    EXPECT_FLOAT_EQ(actual.AirPollution, air);
  }

  Ref<engine::Node> At(std::string_view path) { return world.Root().Find(path); }
  // A path that leads to no node counts as not shown. Text and Press, by contrast, need the widget
  // to be there.
  bool Shows(std::string_view path) { return At(path) && engine::IsWidgetVisible(*At(path)); }
  std::string Text(std::string_view path) { return At(path)->Get<engine::Label>()->Text(); }
  void Press(std::string_view path) {
    // Runs the button's handler directly, with no pointer involved, so a press alone doesn't prove
    // that the button is visible. The frames after it let the screen follow.
    At(path)->Get<engine::Button>()->onClick();
    Step(2);
  }
};

// Inside the factory: the machine and its storages as live objects.

/// The hall, with the line and the tank (and the skip, if asked for), which pours into `zone`.
class FactoryInsideTest : public FactoryTest {
 protected:
  // The skip stands in the hall in either case, but the line rolls waste into it only if
  // `withSkip` puts it among the line's storages.
  void EnterHall(std::string_view zone = "wet", bool withSkip = false) {
    // The numbered slots are filled once for the tank and once for the skip. The text isn't a
    // constant expression, so the format calls below take it through fmt::runtime.
    const std::string storage = R"({{"name": "{0}", "position": [{1}, 0, 0], "components": [
        {{"$type": "FactoryStorageObject", "data": "objects/test_{2}", "objectKey": "STATIC_SCENE",
          "zoneData": "{3}", "pollutionZoneLocation": "yard", "factoryMainRoom": {{"$ref": "Room"}}}}]}})";
    Add("machines", fmt::format(R"("children": [{{"name": "Line", "components": [
        {{"$type": "FactoryProductionObject", "data": "objects/test_line", "objectKey": "STATIC_SCENE",
          "factoryMainRoom": {{"$ref": "Room"}}, "storageObjects": [{{"$ref": "Tank"}}{}]}}]}},
        {{"name": "Room", "components": [{{"$type": "FactoryMainRoom", "objectKey": "STATIC_SCENE",
          "puzzles": [], "factoryProduction": {{"$ref": "Line"}}}}]}}, {}, {}])",
                                withSkip ? R"(, {"$ref": "Skip"})" : "",
                                fmt::format(fmt::runtime(storage), "Tank", 4, "tank", zone),
                                fmt::format(fmt::runtime(storage), "Skip", 8, "skip", zone)));
    Enter();
    // The level restores only what it can make anew, which these are not.
    for (const LocationObject& record : saved) Locations().AddObject(record, kPlace);
    // The saved records are in the place before the machines are made, so that the loop below can
    // find them by ID.
    const Ref<engine::Node> machines = engine::LoadAsset<engine::Node>("machines")->Instantiate();
    line = machines->Find("Line")->Get<FactoryProductionObject>();
    tank = machines->Find("Tank")->Get<FactoryStorageObject>();
    skip = machines->Find("Skip")->Get<FactoryStorageObject>();
    room = machines->Find("Room")->Get<FactoryMainRoom>();
    // One that the save holds is restored, and the others are new.
    const std::pair<Ref<InteractiveObject>, std::string> ids[] = {{room, "STATIC_SCENE_30"},
                                                                  {line, "STATIC_SCENE_40"},
                                                                  {tank, "STATIC_SCENE_41"},
                                                                  {skip, "STATIC_SCENE_42"}};
    // The IDs are fixed, so the tests can look up the records by them later: 30 is the room, 40
    // the line, 41 the tank and 42 the skip.
    for (const auto& [machine, id] : ids) {
      if (const auto saved = Place()->GetObjectLocationByGlobalID(id)) {
        machine->Spawn(*saved);
      } else {
        machine->Spawn(id);
      }
    }
    Step(2);
  }

  int Stock() const { return line->GetInventory().GetAllCount(); }
  int Waste() const { return tank->GetInventory().GetAllCount(); }

  // A test fills this before it calls EnterHall, since records added later would miss the
  // spawning.
  std::vector<LocationObject> saved;  ///< What the save holds of them when the hall is entered.
  Ref<FactoryMainRoom> room;
  Ref<FactoryProductionObject> line;
  Ref<FactoryStorageObject> tank, skip;
};

// 150 seconds hold two whole cycles of 60: 2 filters, 2 * 5 = 10 stones in the tank and 2 * 4 = 8
// in the skip. The tank is then exactly full, which isn't an overflow yet.
TEST_F(FactoryInsideTest, WholeCyclesMakeGoodsAndRollWasteIntoEveryStorage) {
  EnterHall("wet", true);
  line->StartProduction();
  PassSeconds(150);
  Step();
  EXPECT_EQ(Stock(), 2);
  EXPECT_EQ(Waste(), 10);
  EXPECT_EQ(skip->GetInventory().GetAllCount(), 8);
  EXPECT_NEAR(line->ProductCraft().CurrentTime(), 0, 0.1) << "the 30 seconds over were dropped";

  const LocationObject saved = Saved(kPlace, "STATIC_SCENE_40");
  EXPECT_EQ(saved.TypeObject, TypeObject::FactoryProduction);
  EXPECT_EQ(saved.ObjectID, kLine);
  EXPECT_EQ(CountIn(saved), 2);
  EXPECT_FALSE(saved.ProductCraft.IsNull());
  EXPECT_EQ(CountIn(Saved(kPlace, "STATIC_SCENE_41")), 10);

  line->FinishProduction();
  PassSeconds(600);
  // Ten minutes would be ten cycles for a running line, so an unchanged stock shows that it has
  // stopped.
  Step();
  EXPECT_EQ(Stock(), 2) << "an idle machine makes nothing";
  EXPECT_TRUE(Saved(kPlace, "STATIC_SCENE_40").ProductCraft.IsNull());
}

// At a capacity of 10, the third roll would make 15, so the tank empties. Of 50 rolls, those after
// the overflow are lost too: if they went on filling the tank, it would end with 10 stones and not
// 0.
TEST_F(FactoryInsideTest, AStorageOverflowsPastItsCapacityAtItsLevelAndLosesTheLaterRolls) {
  // Level, cycles, and what the tank holds after them: 10 and then 15 are still held.
  const std::tuple<int, int, int> cases[] = {
      {0, 2, 10}, {0, 3, 0}, {1, 3, 15}, {1, 4, 0}, {0, 50, 0}};
  EnterHall();
  for (const auto& [level, cycles, held] : cases) {
    // Each case starts from an empty tank, so that its count comes from its own cycles.
    tank->GetInventory().Clear();
    if (tank->LevelIndex() != level) tank->Upgrade();
    tank->AddPollutionValue(cycles);
    EXPECT_EQ(Waste(), held) << "level " << level << ", " << cycles << " cycles";
    EXPECT_EQ(CountIn(Saved(kPlace, "STATIC_SCENE_41")), held);
  }
}

TEST_F(FactoryInsideTest, AnOverflowAddsToTheSavedRatiosOfItsZoneAndResetsTheRoomPastItsMaximum) {
  // The saved ratios, those after one overflow of ground 10, water 20 and air 5, and whether that
  // went past a maximum: reaching one exactly is no reset in here.
  const std::tuple<ZoneObject, ZoneObject, bool> cases[] = {
      {{"wet", 0.5f, 0.5f, 0.5f}, {"wet", 0.6f, 0.9f, 1}, false},
      {{"wet", 0.95f, 0.8f, 0}, {"wet", 1, 1, 0.5f}, true},
      {{"wet", -0.5f, 0, 0}, {"wet", 0, 0.4f, 0.5f}, false},
  };
  // In "wet" one overflow adds 10 / 100 = 0.1 to ground, 20 / 50 = 0.4 to water and 5 / 10 = 0.5
  // to air. The results are held between 0 and 1: 0.8 + 0.4 is stored as 1, and -0.5 + 0.1 as 0.
  EnterHall();
  line->StartProduction();
  for (const auto& [before, after, isReset] : cases) {
    // A reset leaves the room incomplete, so it is completed again before each case.
    room->CompletelyPuzzle();
    Locations().UpdateZone(before, kYard);
    // Releases the waste directly, without filling the tank first.
    tank->Ejection();
    ExpectZone(SavedZone(), after.GroundPollution, after.WaterPollution, after.AirPollution);
    EXPECT_EQ(room->IsCompletely(), !isReset) << before.GroundPollution;
  }
  EXPECT_EQ(Waste(), 0);
  EXPECT_FALSE(line->ProductCraft().IsNull()) << "a reset in here leaves the cycle running";
}

// The save has no "dry" zone at first, so it counts as full and the overflow goes past its
// maximum. With 0.2 stored, ground becomes 0.2 + 0.1 and air 0.2 + 0.5, and neither gets past 1.
// Water stays at 0 both times.
TEST_F(FactoryInsideTest, AZoneWithoutWaterTakesNoneAndAZoneNeverSeenBeginsFullyPolluted) {
  EnterHall("dry");
  room->CompletelyPuzzle();
  tank->Ejection();
  ExpectZone(SavedZone("dry"), 1, 0, 1);
  EXPECT_FALSE(room->IsCompletely()) << "a zone that nobody has seen is as polluted as it gets";

  room->CompletelyPuzzle();
  Locations().UpdateZone({"dry", 0.2f, 0, 0.2f}, kYard);
  tank->Ejection();
  ExpectZone(SavedZone("dry"), 0.3f, 0, 0.7f);
  EXPECT_TRUE(room->IsCompletely()) << "its water is never past a maximum of 0";
}

TEST_F(FactoryInsideTest, TheMachinesLevelScalesWhatItsStoragesRelease) {
  EnterHall();
  // It is the line that goes up a level, not the tank. Its factor of 2 doubles the release: 20 /
  // 100 = 0.2, 40 / 50 = 0.8 and 10 / 10 = 1.
  line->Upgrade();
  Locations().UpdateZone({"wet", 0, 0, 0}, kYard);
  tank->Ejection();
  ExpectZone(SavedZone(), 0.2f, 0.8f, 1);
}

// 125 seconds hold two whole cycles, so the 2 + 1 filters of the record become 5, and the tank
// gets 2 * 5 = 10 stones. The two stacks of filters end up in one slot.
TEST_F(FactoryInsideTest, ARestoredMachineKeepsItsCycleAndStockAndCatchesUp) {
  LocationObject record = Record("STATIC_SCENE_40", kLine);
  record.TypeObject = TypeObject::FactoryProduction;
  record.Inventory = {Stack("filter", 2), Stack("filter", 1)};
  record.ProductCraft.recipeID = 400;
  record.ProductCraft.startCraftRecipe = Now(125);
  LocationObject solved = Record("STATIC_SCENE_30", -1);
  solved.TypeObject = TypeObject::Factory;
  solved.IsCompletely = true;
  saved = {record, solved};
  EnterHall();
  EXPECT_EQ(Stock(), 5);
  EXPECT_EQ(line->GetInventory().CountBusySlots(), 1) << "equal goods are combined";
  EXPECT_EQ(Waste(), 10);
}

// The record names a recipe but has no start time. That counts as no cycle at all, so an hour adds
// no goods.
TEST_F(FactoryInsideTest, AnIdleMachineRestoresIdle) {
  LocationObject record = Record("STATIC_SCENE_40", kLine);
  record.TypeObject = TypeObject::FactoryProduction;
  record.ProductCraft.recipeID = 400;
  saved = {record};
  EnterHall();
  PassSeconds(3600);
  Step();
  EXPECT_TRUE(line->ProductCraft().IsNull());
  EXPECT_EQ(Stock(), 0);
}

// Outside: the same records, run on from the yard.

/// The yard, with its zone and the factory outside, whose records of the hall the test saves first.
class FactoryOutsideTest : public FactoryTest {
 protected:
  // The starting point is a complete room, a line whose cycle begins now and an empty tank. Tests
  // change these records before EnterYard, which stores them.
  FactoryOutsideTest() {
    mainRoom = Record("STATIC_SCENE_30", -1);
    mainRoom.TypeObject = TypeObject::Factory;
    mainRoom.IsCompletely = true;
    machine = Record("STATIC_SCENE_40", kLine);
    machine.TypeObject = TypeObject::FactoryProduction;
    machine.ProductCraft.recipeID = 400;
    machine.ProductCraft.startCraftRecipe = Now();
    storage = Record("STATIC_SCENE_41", kTank);
    storage.TypeObject = TypeObject::FactoryStorage;
  }

  /// The yard, whose zone begins with these amounts.
  void EnterYard(std::string_view zone, ZoneObject start) {
    // The records belong to the hall, which is not entered, while the zone belongs to the place
    // that is. Both are stored before Enter, as the outside factory starts from them.
    Locations().UpdateObjects(kHall, {mainRoom, machine, storage});
    Locations().AddZone(start, kPlace);
    // "dry" changes just the water maximum. The zone keeps the name given in `start`, which is why
    // Zone() can look for "wet" in either case.
    Add("outside_zone", fmt::format(R"("$type": "ZoneData", "nameKey": "{}",
        "maxGroundPollution": 100, "maxWaterPollution": {}, "maxAirPollution": 10)",
                                    start.NameKey, zone == "dry" ? 0 : 50));
    Enter(R"({"name": "Zone", "components": [{"$type": "BoxCollider", "size": [20, 20, 20]},
          {"$type": "Zone", "zoneData": "outside_zone", "clearObjects": {"$ref": "Clean"},
           "dirtObjects": {"$ref": "Dirty"}}],
         "children": [{"name": "Clean"}, {"name": "Dirty"}]},
        {"name": "Outside", "components": [{"$type": "FactoryOutside", "factoryLocation": "hall",
          "zone": {"$ref": "Zone"}, "air": {"$ref": "Air"}, "water": {"$ref": "Water"}}],
         "children": [
          {"name": "Air", "components": [{"$type": "ParticleEmitter", "playsOnEnable": false,
                                          "duration": 5}]},
          {"name": "Water", "components": [{"$type": "ParticleEmitter", "playsOnEnable": false,
                                            "duration": 5}]}]})");
    outside = engine::FindComponent<FactoryOutside>();
    // The outside factory isn't ready in the first frame. Once it is, the catch-up is in the
    // records, and the tests read them right after this.
    ASSERT_TRUE(StepUntil([&] { return outside->IsInit(); }, 5));
  }

  // The emitters don't play when enabled, so one that emits was started by the factory.
  bool Plays(std::string_view name) {
    return At("Outside/" + std::string(name))->Get<engine::ParticleEmitter>()->IsEmitting();
  }
  static ZoneObject Zone() { return *Locations().GetZoneObject(kPlace, "wet"); }

  LocationObject mainRoom, machine, storage;
  Ref<FactoryOutside> outside;
};

// 3630 seconds are 60 whole cycles, and the 30 seconds over are dropped. The tank goes from 3 to
// 8, and the next roll would make 13, so it overflows. The later rolls are lost, so one release
// reaches the zone.
TEST_F(FactoryOutsideTest, AnHourAwayIsCaughtUpAtOnceAndAnOverflowThenPollutesTheZone) {
  machine.ProductCraft.startCraftRecipe = Now(3600 + 30);
  storage.Inventory = {Stack("stone", 3)};
  EnterYard("wet", {"wet", 0.2f, 0.2f, 0.2f});

  const LocationObject made = Saved(kHall, "STATIC_SCENE_40");
  EXPECT_EQ(CountIn(made), 60);
  EXPECT_EQ(made.ProductCraft.startCraftRecipe, Now()) << "a new cycle began with the catch-up";
  EXPECT_EQ(CountIn(Saved(kHall, "STATIC_SCENE_41")), 0) << "it overflowed on the second roll";
  // The zone is read after a second of frames, as the pollution isn't expected there at once.
  // Ground gets 0.1 and water 0.4 on top of 0.2.
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(Zone().GroundPollution, 0.3f);
  EXPECT_FLOAT_EQ(Zone().WaterPollution, 0.6f);
  EXPECT_TRUE(Plays("Water"));
  EXPECT_TRUE(Plays("Air"));
  EXPECT_TRUE(Saved(kHall, "STATIC_SCENE_30").IsCompletely);
}

// 4 + 5 = 9 stones still fit into the tank's 10, so nothing is released and the water stays off.
TEST_F(FactoryOutsideTest, WhileTheRoomIsCompleteTheCyclesGoOnInTheYard) {
  storage.Inventory = {Stack("stone", 4)};
  EnterYard("wet", {"wet", 0, 0, 0});
  PassSeconds(60);
  Step();
  EXPECT_EQ(CountIn(Saved(kHall, "STATIC_SCENE_40")), 1);
  EXPECT_EQ(CountIn(Saved(kHall, "STATIC_SCENE_41")), 9);
  EXPECT_FALSE(Plays("Water"));
}

// The minute before the entry still gives one filter and 5 stones. The ten minutes after it give
// nothing, because the room is incomplete.
TEST_F(FactoryOutsideTest, AnIncompleteRoomKeepsTheFactoryStillAfterTheCatchUp) {
  mainRoom.IsCompletely = false;
  machine.ProductCraft.startCraftRecipe = Now(60);
  EnterYard("wet", {"wet", 0, 0, 0});
  EXPECT_EQ(CountIn(Saved(kHall, "STATIC_SCENE_40")), 1) << "what was due when it left";
  PassSeconds(600);
  Step();
  EXPECT_EQ(CountIn(Saved(kHall, "STATIC_SCENE_40")), 1);
  EXPECT_EQ(CountIn(Saved(kHall, "STATIC_SCENE_41")), 5);
}

/// An overflow of ground 10 into a zone whose ground is at that ratio. Whether it resets the
/// factory.
class FactoryMaximumTest : public FactoryOutsideTest, public testing::WithParamInterface<float> {};

TEST_P(FactoryMaximumTest, ReachingTheZonesMaximumResetsTheFactory) {
  // The overflow adds 0.1, so 0.89 ends at 0.99 and 0.9 ends at 1. Out here a zone that just
  // reaches its maximum resets the factory, while inside the hall it has to go past it.
  const bool isReset = GetParam() >= 0.9f;
  machine.ProductCraft.startCraftRecipe = Now(60);
  // One roll makes 6 + 5 = 11, which is over 10, so the single cycle that is due causes the
  // overflow.
  storage.Inventory = {Stack("stone", 6)};
  EnterYard("wet", {"wet", GetParam(), 0, 0});
  EXPECT_EQ(Saved(kHall, "STATIC_SCENE_30").IsCompletely, !isReset);
  // A reset ends the cycle and leaves the room incomplete, but doesn't touch the stock.
  EXPECT_EQ(Saved(kHall, "STATIC_SCENE_40").ProductCraft.IsNull(), isReset);
  EXPECT_EQ(CountIn(Saved(kHall, "STATIC_SCENE_40")), 1) << "the goods of the cycle are kept";
}

// One value below the limit, one right on it, and a zone that is full before the overflow.
INSTANTIATE_TEST_SUITE_P(Ground, FactoryMaximumTest, testing::Values(0.89f, 0.9f, 1.0f));

TEST_F(FactoryOutsideTest, TheMachinesLevelScalesWhatItsStoragesRelease) {
  // Level 1 is the line's second level, with a factor of 2. The tank's record stays at its first
  // level, so its capacity is still 10 and the 11 stones overflow.
  machine.Level = 1;
  machine.ProductCraft.startCraftRecipe = Now(60);
  storage.Inventory = {Stack("stone", 6)};
  EnterYard("wet", {"wet", 0, 0, 0});
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(Zone().GroundPollution, 0.2f);
  EXPECT_FLOAT_EQ(Zone().WaterPollution, 0.8f);
  EXPECT_FLOAT_EQ(Zone().AirPollution, 1);
}

// Ground ends at 0.1 and air at 0.5, both below their maximum. Water is at 0 of 0, and if that
// counted as full, the factory would be reset. The empty tank proves that there was an overflow to
// judge.
TEST_F(FactoryOutsideTest, AZoneWithoutWaterIsNeverFullOfIt) {
  machine.ProductCraft.startCraftRecipe = Now(60);
  storage.Inventory = {Stack("stone", 6)};
  EnterYard("dry", {"wet", 0, 0, 0});
  EXPECT_TRUE(Saved(kHall, "STATIC_SCENE_30").IsCompletely);
  EXPECT_FALSE(Saved(kHall, "STATIC_SCENE_40").ProductCraft.IsNull());
  EXPECT_EQ(CountIn(Saved(kHall, "STATIC_SCENE_41")), 0) << "it did overflow";
}

// The screens.

class FactoryMenuTest : public FactoryInsideTest {
 protected:
  // The machines have to exist before a screen can be opened on them, so the hall comes first and
  // then the host of the menus.
  FactoryMenuTest() {
    EnterHall();
    engine::LoadAsset<engine::Node>("templates/menu_host")->Instantiate();
  }

  void Use(Ref<InteractiveGameObject> machine) {
    // Opens the machine's screen as the player would by using it, and gives it two frames to
    // appear.
    machine->OnInteractive(player::PlayerManager::GetPlayerController());
    Step(2);
  }
  /// The counts that the rows show, with 0 for an empty row.
  std::vector<int> Rows(std::string_view menu, int count) {
    std::vector<int> shown;
    for (int row = 1; row <= count; ++row) {
      const std::string countPath = fmt::format("{}/Row{}/CountText", menu, row);
      // The rows count from 1. A hidden count is read as 0, since its text might be left from an
      // earlier use of the row.
      shown.push_back(Shows(countPath) ? std::stoi(Text(countPath)) : 0);
    }
    return shown;
  }
  float Fill(std::string_view menu) {
    return At(std::string(menu) + "/Bubble/Ring")->Get<engine::Picture>()->FillAmount();
  }
};

// The screen stays open throughout, so the rows have to follow the line without being opened
// again. After 45 of 60 seconds the ring is at 0.75 with 15 seconds left, and the next 15 bring
// one filter and the button back.
TEST_F(FactoryMenuTest, TheGoodsAreCollectedAndTheRowsFollowTheCycle) {
  line->GetInventory().AddItem(Stack("filter", 3), true);
  line->StartProduction();
  Use(line);
  EXPECT_EQ(Rows("FactoryProductionMenu", 4), (std::vector{3, 0, 0, 0}));
  EXPECT_TRUE(Shows("FactoryProductionMenu/Take"));

  Press("FactoryProductionMenu/Take");
  EXPECT_EQ(CountOf("filter"), 3);
  EXPECT_EQ(Rows("FactoryProductionMenu", 4), (std::vector{0, 0, 0, 0}));
  EXPECT_FALSE(Shows("FactoryProductionMenu/Take"));

  PassSeconds(45);
  Step();
  EXPECT_NEAR(Fill("FactoryProductionMenu"), 0.75f, 0.01f);
  EXPECT_EQ(Text("FactoryProductionMenu/Bubble/Time"), "15s");
  PassSeconds(15);
  Step(2);
  EXPECT_EQ(Rows("FactoryProductionMenu", 4), (std::vector{1, 0, 0, 0}));
  EXPECT_TRUE(Shows("FactoryProductionMenu/Take"));

  line->FinishProduction();
  Step();
  EXPECT_FALSE(Shows("FactoryProductionMenu/Bubble/Timer"));
}

// Two rolls put 10 stones into a tank that holds 15 after its upgrade. Two more would make 20, so
// it overflows, and the open screen has to show the empty tank.
TEST_F(FactoryMenuTest, AStorageFillsAgainstItsCapacityAndRefreshesWhenItOverflows) {
  tank->Upgrade();
  tank->AddPollutionValue(2);
  Use(tank);
  EXPECT_EQ(Rows("FactoryStorageMenu", 2), (std::vector{10, 0}));
  EXPECT_EQ(Text("FactoryStorageMenu/Fill"), "10/15");
  EXPECT_NEAR(Fill("FactoryStorageMenu"), 10.0f / 15, 0.01f);

  tank->AddPollutionValue(2);
  Step(2);
  EXPECT_EQ(Rows("FactoryStorageMenu", 2), (std::vector{0, 0}));
  EXPECT_FALSE(Shows("FactoryStorageMenu/Take"));
  EXPECT_EQ(Text("FactoryStorageMenu/Fill"), "0/15");
}

TEST_F(FactoryMenuTest, WasteThatTheBagCannotTakeStaysInTheStorage) {
  // Far more stones are offered than the bag holds, and taking 3 out leaves room for just 3. Of
  // the 5 in the tank, 3 are taken and 2 stay, so a partial take is allowed here.
  Carried().AddItem(Stack("stone", 100000));
  Carried().RemoveItemCount(Stack("stone").ID(), 3, false);
  tank->AddPollutionValue(1);
  Use(tank);
  Press("FactoryStorageMenu/Take");
  EXPECT_EQ(Waste(), 2);
  EXPECT_EQ(Rows("FactoryStorageMenu", 1), (std::vector{2}));
  EXPECT_TRUE(Shows("FactoryStorageMenu/Take"));
}

// The tank's upgrade costs 3 wood, so 2 of the 5 are left. It has one upgrade in all, so the
// button goes, and the capacity shown rises from 10 to 15.
TEST_F(FactoryMenuTest, AnUpgradeTakesTheCostThatItShowed) {
  Carried().AddItem(Stack("wood", 5));
  Use(tank);
  Press("FactoryStorageMenu/Upgrade");
  EXPECT_EQ(Text("UpgradeMenu/Description"), "More Recipes");
  Press("UpgradeMenu/Confirm");
  EXPECT_EQ(CountOf("wood"), 2);
  EXPECT_EQ(Saved(kPlace, "STATIC_SCENE_41").Level, 1);
  EXPECT_FALSE(Shows("FactoryStorageMenu/Upgrade")) << "that was the last level";
  EXPECT_EQ(Text("FactoryStorageMenu/Fill"), "0/15");
}

}  // namespace
}  // namespace objects
