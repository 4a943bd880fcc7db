#include "game/quests/quest_utility.h"

#include "engine/assets/loading.h"
#include "engine/scene/node.h"
#include "game/objects/rooms/inside_room.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/location_manager.h"
#include "game/world/locations/scene_transition.h"
#include "tests/game/world/level_test.h"

namespace quests {
namespace {

using engine::Ref;

/// The loaded place and two more locations in a ring, place to "hill" to "lake" and back to the
/// place. The lake has drums, so wood is to be had there.
class Finders : public tests::LevelTest {
 protected:
  static constexpr int kHill = 71;
  static constexpr int kLake = 72;

  Finders() {
    Add("place", R"("$type": "LocationData", "locationID": 70, "sceneName": "Place",
        "transitions": [{"nextLocation": "hill", "position": [0, 0, 0]}])");
    Add("hill", R"("$type": "LocationData", "locationID": 71, "sceneName": "Hill",
        "transitions": [{"nextLocation": "lake", "position": [0, 0, 0]}])");
    Add("lake", R"("$type": "LocationData", "locationID": 72, "sceneName": "Lake",
        "objectsOnLocation": ["objects/drum"],
        "transitions": [{"nextLocation": "place", "position": [0, 0, 0]}])");
    Add("atlas", R"("components": [{"$type": "LocationManager",
        "allLocation": ["place", "hill", "lake"], "startLocation": "place"}])");
    if (const auto atlas = world::LocationManager::Instance()) atlas->GetNode().DestroyNow();
    engine::LoadAsset<engine::Node>("atlas")->Instantiate();
  }

  /// The place, with its exit to the hill and these nodes; the player stands at the origin.
  void EnterPlace(std::string_view children = "") {
    const std::string exit = R"({"name": "ToHill", "position": [-10, 0, 0],
        "components": [{"$type": "MoveToScene", "nextLocation": "hill"}]})";
    Enter(children.empty() ? exit : fmt::format("{},{}", exit, children));
    session::SaveManager::GetData().Player().SetLocationID(kPlace);
    player::PlayerManager::GetPlayerController()->GetNode().SetPosition({0, 0, 0});
  }

  /// A doorway of the house kind at `x`.
  template <class T>
  static Ref<T> Doorway(std::string_view members, int x) {
    const std::string name = fmt::format("doorway{}", x);
    Add(name, fmt::format(R"("position": [{}, 0, 0], "components": [{{{},
        "data": "objects/house", "pointSpawn": {{"$ref": "Point"}}}}],
        "children": [{{"name": "Point"}}])",
                          x, members));
    return engine::Instantiate(engine::LoadAsset<T>(name));
  }

  static Ref<engine::Node> Exit() { return world::SceneTransition::GetTransform(kHill); }
  static Ref<core::Item> Item(const std::string& name) {
    return engine::LoadAsset<core::Item>("items/" + name);
  }
};

TEST_F(Finders, AnItemComesFromTheNearestSourceAndABuildingKindFromTheFarthest) {
  // Registry order is not distance order.
  Place()->UpdateObjectsOnLocations(
      {Record("TRASH_1", kDrum, 6), Record("TRASH_2", kDrum, 9), Record("TRASH_3", kDrum, 3)}, {});
  EnterPlace(fmt::format("{},{},{}", Drum("TRASH_1", 6), Drum("TRASH_2", 9), Drum("TRASH_3", 3)));
  ASSERT_EQ(Find("TRASH_3")->GetInventory().GetCount(Item("wood")->ID()), 1);

  ItemInteractiveObject wood(Item("wood"), false, false);
  EXPECT_EQ(wood.InteractiveObject(), Find("TRASH_3"));
  EXPECT_EQ(wood.GetTarget(), &Find("TRASH_3")->GetNode());
  EXPECT_TRUE(wood.IsCurrentLocation());

  // The drums' kind has an empty build key name, as the test's kinds do.
  BuildInteractiveObject drums("");
  EXPECT_EQ(drums.InteractiveObject(), Find("TRASH_2"));
  EXPECT_FALSE(drums.InteractiveObjectIsNull());  // their records are saved

  // The nearest one gone, the next nearest is the source.
  Find("TRASH_3")->GetNode().DestroyNow();
  EXPECT_EQ(wood.GetTarget(), &Find("TRASH_1")->GetNode());
}

TEST_F(Finders, RoomsLeadTheWayInAndOut) {
  Place()->UpdateObjectsOnLocations({Record("TRASH_1", kDrum, 6)}, {});
  EnterPlace(Drum("TRASH_1", 6));
  const auto door = Doorway<objects::InteractiveDoor>(R"("$type": "InteractiveDoor")", 2);
  const auto room =
      Doorway<objects::InsideRoom>(R"("$type": "InsideRoom", "door": {"$ref": "Point"})", 20);
  const auto drum = Find("TRASH_1");
  ItemInteractiveObject wood(Item("wood"), false, false);

  const struct {
    bool isDrumInside, isPlayerInside;
    Ref<engine::Node> target;
  } cases[] = {
      {false, false, &drum->GetNode()},
      {true, false, &door->GetNode()},  // from outdoors, by the door
      {true, true, &drum->GetNode()},
      {false, true, &room->GetNode()},  // out of the room first
  };
  for (const auto& each : cases) {
    drum->SetInRoom(each.isDrumInside ? room : nullptr);
    room->SetPlayerInRoom(each.isPlayerInside);
    EXPECT_EQ(wood.GetTarget(), each.target) << "case " << &each - cases;
  }
}

TEST_F(Finders, AnItemOfAnotherLocationIsReachedByTheExitOnTheWayThere) {
  EnterPlace();
  ItemInteractiveObject wood(Item("wood"), false, false);
  ASSERT_NE(wood.Location(), nullptr);
  EXPECT_EQ(wood.Location()->LocationID(), kLake);
  EXPECT_FALSE(wood.IsCurrentLocation());
  ASSERT_NE(Exit(), nullptr);
  EXPECT_EQ(wood.GetTarget(), Exit());
  EXPECT_EQ(QuestUtility::GetNextLocationPath(kLake), Exit());
  EXPECT_EQ(QuestUtility::GetNextLocationPath(kHill, kPlace), nullptr);  // no such exit here
}

TEST_F(Finders, TheExitOfASceneThatHasGoneIsLookedForAgain) {
  EnterPlace();
  ItemInteractiveObject wood(Item("wood"), false, false);
  const Ref<engine::Node> first = wood.GetTarget();
  ASSERT_EQ(first, Exit());

  engine::LoadScene("Place");
  ASSERT_TRUE(StepUntil([&] { return !first && Exit(); }));
  EXPECT_EQ(wood.GetTarget(), Exit());
}

TEST_F(Finders, ARingOfLocationsWithoutTheThingEndsTheSearch) {
  EnterPlace();
  ItemInteractiveObject stone(Item("stone"), false, false);
  EXPECT_EQ(stone.Location(), nullptr);
  EXPECT_TRUE(stone.FindOnTraiders());  // nothing else anywhere, so traders count from now on
  EXPECT_EQ(stone.GetTarget(), nullptr);
  // With nowhere to go, the last exit tried.
  EXPECT_EQ(QuestUtility::GetNextLocationPath(999), Exit());

  NPCInteractiveObject nobody("Nobody");
  EXPECT_EQ(nobody.Location(), nullptr);
  EXPECT_TRUE(nobody.InteractiveObjectIsNull());
}

}  // namespace
}  // namespace quests
