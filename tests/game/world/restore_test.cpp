/*
 * Checks what stands in a location after it is entered, given three sources: the records authored
 * in its asset, the records in the save, and the nodes in its scene. A test fills the asset or the
 * save first and then calls `Enter` or `Load`, since restoring reads them during the load. It then
 * looks at the live objects, the saved ids and the logged errors. Some cases never enter and ask
 * the location's data alone.
 */
#include "engine/base/fields/fields.h"
#include "game/characters/npc.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/location_manager.h"
#include "game/world/locations/scene_transition.h"
#include "tests/game/world/level_test.h"

namespace world {
namespace {

using core::LocationObject;
using core::TypeObject;
using objects::InteractiveObject;
using session::SaveManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

/// The least that a character is.
class Bystander : public characters::NPC {
 public:
  // The base's fields are enough, among them the "globalID" that the scenes below set.
  static void Describe(engine::Fields<Bystander>& fields) { fields.Base<InteractiveObject>(); }

  // Restoring the record is all that a spawn does here. The other overrides are empty because the
  // class has to define them.
  void Spawn(const core::NPCObject& record) override { Restore(record); }
  void UpdateProperties() override {}
  void MoveTo(int, engine::Vector3, engine::Vector3) override {}
};

// Lets the scene JSON create it by "$type".
ENGINE_REGISTER(Bystander);

class RestoreTest : public tests::LevelTest {
 protected:
  static LocationObject Chest(std::string globalID, std::vector<core::FastItem> stacks) {
    LocationObject record = Record(std::move(globalID), kCrate);
    record.TypeObject = TypeObject::Container;
    record.Inventory = std::move(stacks);
    return record;
  }

  static core::NPCObject Character(std::string globalID, int locationID) {
    core::NPCObject record;
    record.GlobalID = std::move(globalID);
    record.LocationID = locationID;
    return record;
  }
};

// The authored record wins over the scene: the drum stands at 5 and not at 1. "TRASH_2" has no
// record, so its node goes and is not saved.
TEST_F(RestoreTest, FirstVisitKeepsAndSavesTheAuthoredObjectsOnly) {
  Place()->UpdateObjectsOnLocations({Record("TRASH_1", kDrum, 5)}, {});
  Enter(Drum("TRASH_1", 1) + "," + Drum("TRASH_2", 2));

  ASSERT_EQ(InteractiveObject::All().size(), 1);
  EXPECT_EQ(Find("TRASH_1")->GetNode().Position().x, 5);
  EXPECT_THAT(SavedIDs(), ElementsAre("TRASH_1"));
  EXPECT_EQ(Find("TRASH_1")->TimeSpawn().Year(), 2026);
  // The record was given without an inventory, so the one stack was rolled during the visit and
  // written back.
  EXPECT_EQ(Place()->GetObjectLocationByGlobalID("TRASH_1")->Inventory.size(), 1) << "its roll";
}

TEST_F(RestoreTest, AFirstVisitIsNeverSavedInPart) {
  std::vector<LocationObject> records;
  for (int x = 0; x < 25; ++x) records.push_back(Record(fmt::format("TRASH_{}", x), kDrum, x));
  Place()->UpdateObjectsOnLocations(records, {});
  Load();
  // Restoring 25 records takes several frames. The wait ends at the first save that holds
  // anything, and that one must already hold all of them.
  ASSERT_TRUE(StepUntil([] { return !SavedIDs().empty(); }));
  EXPECT_EQ(SavedIDs().size(), records.size());
}

TEST_F(RestoreTest, TheSaveDecidesWhatStandsAndBadRecordsAreSkipped) {
  LocationObject site = Record("TRASH_3", kCrate, 3);
  site.TypeObject = TypeObject::Foundament;
  // Each record is a case of its own: another kind than the scene's drum, no id, a foundation, an
  // id used twice, and an unknown kind. The last one, with kind -1, is passed over without an
  // error.
  Locations().UpdateObjects(
      kPlace, {Record("TRASH_1", kCrate, 1), Record("", 12), site, Record("TRASH_3", kDrum),
               Record("TRASH_9", 404), Record("STATIC_SCENE_1", -1)});
  // No node in the scene bears this character's id, which is the fourth error below.
  SaveManager::GetData().NonPlayerCharacters().UpdateObject(Character("NPC_1", kPlace));
  Enter(Drum("TRASH_1", 1) + "," + Drum("TRASH_2", 2));

  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("12 WTF GlobalID == -1", "700 WTF GlobalID is repeat",
                          "ID BUILD 404 NOT FOUND - GLOBAL ID TRASH_9", HasSubstr("NPC_1")));
  ASSERT_EQ(InteractiveObject::All().size(), 2);
  // The save says crate, so the scene's drum was replaced. The foundation comes from the kind's
  // other prefab, named "Site".
  EXPECT_EQ(Find("TRASH_1")->GetNode().Name(), "Crate");
  EXPECT_EQ(Find("TRASH_3")->GetNode().Name(), "Site");
  // New ids go one past the highest known number. "TRASH_9" could not be restored, but it still
  // counts, so the next is 10.
  EXPECT_EQ(Find("TRASH_1")->CalculateGlobalID(), "TRASH_10")
      << "the unrestored record's id is kept";
}

TEST_F(RestoreTest, TheIdOfAnAuthoredObjectThatHasGoneIsNeverGivenAgain) {
  // A quest counts the scene's rubbish as cleared while no record bears its id.
  Place()->UpdateObjectsOnLocations({Record("TRASH_1", kDrum, 1), Record("TRASH_2", kDrum, 2)}, {});
  Enter(Drum("TRASH_1", 1) + "," + Drum("TRASH_2", 2));
  ASSERT_TRUE(Find("TRASH_2"));
  // Both the record and the node have to go, so that only the authored list still knows the id.
  // Without that list the next id would be "TRASH_2" again.
  Locations().RemoveObject("TRASH_2", kPlace);
  Find("TRASH_2")->GetNode().Destroy();
  Step();
  ASSERT_FALSE(Find("TRASH_2"));
  EXPECT_EQ(Find("TRASH_1")->CalculateGlobalID(), "TRASH_3");
}

TEST_F(RestoreTest, HandlesTenRecordsAFrame) {
  std::vector<LocationObject> records(25, Record("", 0));
  Locations().UpdateObjects(kPlace, records);
  Load();

  std::vector<std::size_t> handled;
  StepUntil([&] {
    // Each of these records is bad and logs one error, so the errors of a frame count the records
    // it handled. Frames without errors are left out.
    if (const std::size_t count = log.TakeErrors().size()) handled.push_back(count);
    return LevelManager::IsLoad();
  });
  EXPECT_THAT(handled, ElementsAre(10, 10, 5));
}

TEST_F(RestoreTest, SavedCharactersAloneDoNotCountAsAVisit) {
  Place()->UpdateObjectsOnLocations({Record("TRASH_1", kDrum)}, {Character("NPC_1", kPlace)});
  EXPECT_EQ(Place()->GetNPCObjects().size(), 1);

  // A character kept among the objects. It makes the save non-empty, so this is no first entry,
  // yet the player does not count as having been here.
  LocationObject old = Record("NPC_2", -1);
  old.TypeObject = TypeObject::NPC;
  Locations().AddObject(old, kPlace);
  EXPECT_FALSE(Place()->IsFirstEnter());
  EXPECT_FALSE(Place()->IsPlayerEnterLocation());
  EXPECT_EQ(Place()->GetObjectsLocation().size(), 2);
  EXPECT_TRUE(Place()->GetNPCObjects().empty());
}

TEST_F(RestoreTest, CharactersStandWhereTheyWereSavedOrAreGone) {
  core::NPCObject here = Character("NPC_1", kPlace);
  here.Position.x = 7;
  SaveManager::GetData().NonPlayerCharacters().UpdateObject(here);
  // This character is saved in location 1, so its node is removed from this scene although the
  // scene contains it.
  SaveManager::GetData().NonPlayerCharacters().UpdateObject(Character("NPC_2", 1));
  Enter(R"({"components": [{"$type": "Bystander", "globalID": "NPC_1"}]},
           {"components": [{"$type": "Bystander", "globalID": "NPC_2"}]})");

  ASSERT_EQ(InteractiveObject::All().size(), 1);
  EXPECT_TRUE(InteractiveObject::Find("NPC_1")->IsSpawned());
  EXPECT_EQ(InteractiveObject::Find("NPC_1")->GetNode().Position().x, 7);
}

TEST_F(RestoreTest, TakingFromTheLoadedPlaceEmptiesItsLiveContainersInTurn) {
  // Replaces the crate's prefab with one that has a live container. It must happen before `Enter`,
  // which spawns from it.
  Add("crate", R"("components": [{"$type": "Container", "data": "objects/crate"}])");
  const int wood = Stack("wood").ID();
  Locations().UpdateObjects(
      kPlace, {Chest("LOOT_BOX_1", {Stack("wood", 3)}), Chest("LOOT_BOX_2", {Stack("wood", 4)})});
  Enter();

  // The first chest gives all its 3 and the second gives 2 of its 4, so 2 remain. A later request
  // for 5 gets just those 2.
  EXPECT_EQ(Place()->RemoveItemCountOnContainer(wood, 5).countRemoved, 5);
  EXPECT_TRUE(Find("LOOT_BOX_1")->GetInventory().IsEmpty());
  EXPECT_EQ(Place()->GetItemCountOnContainer(wood), 2) << "their records follow";
  EXPECT_EQ(Place()->RemoveItemCountOnContainer(wood, 5).countRemoved, 2);
}

TEST_F(RestoreTest, TakingFromAnUnvisitedPlaceSavesAllOfIt) {
  const int wood = Stack("wood").ID();
  auto& characters = SaveManager::GetData().NonPlayerCharacters();
  // This character has already moved to location 1, while the authored list still places it here.
  characters.UpdateObject(Character("NPC_2", 1));
  Place()->UpdateObjectsOnLocations(
      {Chest("LOOT_BOX_1", {Stack("wood", 3), Stack("wood", 4)}), Record("TRASH_1", kDrum)},
      {Character("NPC_1", kPlace), Character("NPC_2", kPlace)});
  const auto item = engine::LoadAsset<core::Item>("items/wood");
  EXPECT_TRUE(Place()->IsContainsItem(item, false, true));
  EXPECT_FALSE(Place()->IsContainsItem(item, true, false));

  EXPECT_EQ(Place()->RemoveItemCountOnContainer(wood, 5).countRemoved, 5);

  EXPECT_EQ(Place()->GetItemCountOnContainer(wood), 2);
  // The drum holds no wood but is saved as well, since from now on the save decides what stands
  // here.
  EXPECT_THAT(SavedIDs(), UnorderedElementsAre("LOOT_BOX_1", "TRASH_1"));
  // The authored stack still has its 3: the taking changed the saved copies and not the asset.
  EXPECT_EQ(Place()->ObjectsOnScene()[0].Inventory[0].Count(), 3);
  EXPECT_EQ(characters.GetNPCObjects(kPlace).size(), 1) << "the one who had left stays away";
}

TEST_F(RestoreTest, WalkingIntoAnExitSavesTheArrival) {
  // Replaces the fixture's location with one that has an exit, before `Enter` loads it.
  Add("place", R"("$type": "LocationData", "locationID": 70, "sceneName": "Place", "transitions": [
      {"nextLocation": "locations/bunker/location", "position": [1, 2, 3], "rotatoin": [0, 90, 0]}])");
  Add("scenes/LoadingScene", "");
  Enter(R"({"name": "Gate", "position": [20, 0, 0], "components": [
      {"$type": "BoxCollider", "isTrigger": true},
      {"$type": "MoveToScene", "nextLocation": "locations/bunker/location"}]})");
  EXPECT_EQ(SceneTransition::GetTransform(0)->Name(), "Gate");

  // The gate stands 20 away from the origin, so it is this move that brings the player into its
  // trigger.
  player::PlayerManager::GetPlayerController()->MovePlayer(engine::Vector3(20, 0, 0));
  ASSERT_TRUE(StepUntil([&] { return world.SceneName() == "LoadingScene"; }, 1));

  const core::save::Player& saved = SaveManager::GetData().Player();
  EXPECT_EQ(saved.LocationID(), 0);
  // The saved place is the transition's arrival point, not the gate where the player stood. It is
  // already written when the loading scene opens.
  EXPECT_EQ(saved.Position(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(saved.Rotation().y, 90);
  // These are static, so leaving has to reset them or the next location would start with this
  // one's exits and id.
  EXPECT_TRUE(SceneTransition::ALL.empty());
  EXPECT_EQ(LevelManager::LevelID(), -1);
}

}  // namespace
}  // namespace world
