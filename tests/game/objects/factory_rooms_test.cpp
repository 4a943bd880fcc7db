/*
 * Tests factory rooms and doors by building small scenes from JSON text and driving their
 * components directly. The control room fixture puts saved records in place first, enters the
 * scene and then looks up the live components, so a test can compare an object's state with the
 * record kept for it. Progress runs from solved stations to the main room, and from there to a
 * flag and the computer, while a lock, a count-down and a fuse box act on the same stations or
 * their room. The door fixture adds a trigger and tagged people, and steps time to watch the
 * leaves slide.
 */
#include "engine/scene/node.h"
#include "engine/widgets/text/label.h"
#include "game/core/save/location_object.h"
#include "game/objects/factory/door.h"
#include "game/objects/factory/factory_main_computer_object.h"
#include "game/objects/factory/factory_main_room.h"
#include "game/objects/factory/factory_puzzle_timer.h"
#include "game/objects/factory/interactive_factory_object.h"
#include "game/objects/factory/room.h"
#include "tests/game/puzzles/test_station.h"
#include "tests/game/world/level_test.h"

namespace objects {
namespace {

using engine::Node;
using engine::Ref;
using engine::Vector3;
using puzzles::PuzzleObject;

/// A station of the control room's set, `STATIC_SCENE_1n`, at x = 4n.
std::string Station(int n) {
  // Doubled braces are fmt's escape for a literal brace, so just {0} and {1} are filled in.
  // Station(2) gives the name Station2, the ID STATIC_SCENE_12 and x = 8. The camera and player
  // points are children named in the same text, which the $ref entries look up by name.
  return fmt::format(R"({{"name": "Station{0}", "position": [{1}, 0, 20],
      "components": [{{"$type": "TestStation", "objectKey": "STATIC_SCENE", "globalID": "STATIC_SCENE_1{0}",
        "actionSprite": "icons/actions/talk", "cameraPoint": {{"$ref": "Camera"}}, "playerMovePoint": {{"$ref": "Spot"}}}}],
      "children": [{{"name": "Camera", "position": [0, 1.5, -1.2]}}, {{"name": "Spot", "position": [0, 0, -1.2]}}]}})",
                     n, 4 * n);
}

/// The control room: two stations, the main room over them, which raises a flag when complete,
/// its computer, a count-down of ten seconds over the stations, and a locked room that holds them.
const std::string kControlRoom = Station(1) + "," + Station(2) + R"(,
    {"name": "Flag", "active": false},
    {"name": "MainRoom", "components": [{"$type": "FactoryMainRoom", "objectKey": "STATIC_SCENE",
      "globalID": "STATIC_SCENE_30", "puzzles": [{"$ref": "Station1"}, {"$ref": "Station2"}],
      "onFinish": [{"target": {"$ref": "Flag"}, "action": "SetActive", "argument": true}]}]},
    {"name": "Computer", "position": [-6, 0, 20], "components": [{"$type": "FactoryMainComputerObject",
      "objectKey": "STATIC_SCENE", "globalID": "STATIC_SCENE_31", "data": "objects/main_computer"}]},
    {"name": "Timer", "components": [{"$type": "FactoryPuzzleTimer", "time": 10, "timeText": {"$ref": "Text"},
      "puzzles": [{"$ref": "Station1"}, {"$ref": "Station2"}]}],
      "children": [{"name": "Text", "components": [{"$type": "Widget"}, {"$type": "Label"}]}]},
    {"name": "Room", "components": [{"$type": "Room", "isLock": true, "lights": [{"$ref": "Lamp"}],
      "puzzleObjects": [{"$ref": "Station1"}, {"$ref": "Station2"}]}],
      "children": [{"name": "Lamp"}]},
    {"name": "FuseBox", "position": [-10, 0, 20], "components": [{"$type": "InteractiveFactoryObject",
      "objectKey": "STATIC_SCENE", "globalID": "STATIC_SCENE_32", "data": "objects/fuse_box",
      "onUse": [{"target": {"$ref": "Room"}, "action": "Unlock"}]}]})";

// Holds the live parts of one control room. The references are filled by EnterControlRoom, so a
// test must call it, directly or through EnterRestored, before it touches them.
class FactoryRoomsTest : public tests::LevelTest {
 protected:
  void EnterControlRoom() {
    // As the content compiler writes it into the location's data, which this place has none of.
    if (std::ranges::count(SavedIDs(), "STATIC_SCENE_31") == 0) {
      // Added just when no record has this ID yet. A test that seeds its own computer record, or
      // enters the room a second time, therefore keeps what was saved instead of getting a
      // duplicate.
      core::LocationObject record = Record("STATIC_SCENE_31", -1);
      record.TypeObject = core::TypeObject::FactoryComputer;
      Locations().AddObject(record, kPlace);
    }
    Enter(kControlRoom);
    player = player::PlayerManager::GetPlayerController();
    // The tests rely on the order here: stations[0] is the one saved as STATIC_SCENE_11 and
    // stations[1] the one saved as STATIC_SCENE_12.
    stations = InteractiveObject::AllOf<PuzzleObject>();
    mainRoom = InteractiveObject::AllOf<FactoryMainRoom>().at(0);
    computer = InteractiveObject::AllOf<FactoryMainComputerObject>().at(0);
    fuseBox = InteractiveObject::AllOf<InteractiveFactoryObject>().at(0);
    timer = engine::FindComponent<FactoryPuzzleTimer>();
    room = engine::FindComponent<Room>();
  }
  /// From a save with the first station solved, and the room after it, as the scene orders them.
  void EnterRestored(bool isCompletely) {
    core::LocationObject station = Record("STATIC_SCENE_11", -1);
    station.TypeObject = core::TypeObject::Puzzle;
    station.IsFinished = true;
    // This local record hides the fixture's member of the same name, which is set later, inside
    // EnterControlRoom. Both records must be added before that call, since the objects take up
    // their saved state while the scene loads.
    core::LocationObject room = Record("STATIC_SCENE_30", -1);
    room.TypeObject = core::TypeObject::Factory;
    room.IsCompletely = isCompletely;
    Locations().AddObject(station, kPlace);
    Locations().AddObject(room, kPlace);
    EnterControlRoom();
  }
  /// Takes the player into the station and solves it.
  void Solve(const Ref<PuzzleObject>& station) {
    // Calls the station directly, without asking IsCanInteract, so it also works while the room is
    // locked. Leaving at the end frees the player for the next station. The main room is not told:
    // tests call CompletelyPuzzle on it themselves.
    station->OnInteractive(player);
    station->Finish();
    station->Exit();
  }
  // Returns a copy of the first record with this ID, so the result is a snapshot and must be
  // fetched again after every change.
  static core::LocationObject Saved(std::string_view globalID) {
    for (const auto& record : Locations().ViewObjects(kPlace)) {
      if (record.GlobalID == globalID) return record;
    }
    // FAIL and the ASSERT macros need a function that returns void, so this marks the test as
    // failed and lets it go on with a default record.
    ADD_FAILURE() << globalID << " has no record";
    return {};
  }
  std::string TimeShown() const {
    return world.Root().Find("Timer/Text")->Get<engine::Label>()->Text();
  }
  bool FlagRaised() const { return world.Root().Find("Flag")->IsActiveSelf(); }

  Ref<player::PlayerController> player;
  std::vector<Ref<PuzzleObject>> stations;
  Ref<FactoryMainRoom> mainRoom;
  Ref<FactoryMainComputerObject> computer;
  Ref<InteractiveFactoryObject> fuseBox;
  Ref<FactoryPuzzleTimer> timer;
  Ref<Room> room;
};

TEST_F(FactoryRoomsTest, TheMainRoomIsCompleteOnceEveryStationIsSolved) {
  EnterControlRoom();
  room->Unlock();
  EXPECT_FALSE(Saved("STATIC_SCENE_30").IsCompletely);
  EXPECT_EQ(Saved("STATIC_SCENE_30").TypeObject, core::TypeObject::Factory);
  EXPECT_FALSE(computer->IsCanInteract()) << "the computer waits for the room";

  Solve(stations[0]);
  // Asking for completion is not enough by itself: with one of two stations solved the call leaves
  // the room incomplete and onFinish unfired.
  mainRoom->CompletelyPuzzle();
  EXPECT_FALSE(mainRoom->IsCompletely()) << "one station is still unsolved";
  EXPECT_FALSE(FlagRaised());

  Solve(stations[1]);
  mainRoom->CompletelyPuzzle();
  EXPECT_TRUE(mainRoom->IsCompletely());
  EXPECT_TRUE(FlagRaised());
  EXPECT_TRUE(Saved("STATIC_SCENE_30").IsCompletely);
  EXPECT_TRUE(computer->IsCanInteract());

  mainRoom->Reset();
  EXPECT_FALSE(mainRoom->IsCompletely());
  EXPECT_FALSE(Saved("STATIC_SCENE_30").IsCompletely);
  EXPECT_FALSE(stations[0]->IsFinished());
  // The line above looks at the first station's object and this one at the second station's
  // record, so between them the reset is seen to reach both stations.
  EXPECT_FALSE(Saved("STATIC_SCENE_12").IsFinished) << "the station's record is reset as well";
  EXPECT_FALSE(computer->IsCanInteract());
}

TEST_F(FactoryRoomsTest, ARestoredRoomThatWasIncompleteResetsItsStations) {
  // The save contradicts itself on purpose: station 11 is finished but the room is not complete.
  // The room's state wins, and the station loses its progress both in the scene and in its record.
  EnterRestored(false);
  EXPECT_FALSE(mainRoom->IsCompletely());
  EXPECT_FALSE(FlagRaised());
  EXPECT_FALSE(stations[0]->IsFinished());
  EXPECT_FALSE(Saved("STATIC_SCENE_11").IsFinished) << "written while loading";
  EXPECT_FALSE(computer->IsCanInteract());
}

TEST_F(FactoryRoomsTest, ARestoredRoomThatWasCompleteSaysSoAgain) {
  // The flag is inactive in the scene's text, so finding it raised shows that onFinish ran again
  // on loading. Station 12 has no record here, yet the room still counts as complete, because its
  // own record decides.
  EnterRestored(true);
  EXPECT_TRUE(mainRoom->IsCompletely());
  EXPECT_TRUE(FlagRaised());
  EXPECT_TRUE(stations[0]->IsFinished());
  ASSERT_TRUE(computer) << "a record without a kind keeps the computer";
  EXPECT_TRUE(computer->IsCanInteract());
}

TEST_F(FactoryRoomsTest, TheComputerSwitchesAndThenRestsForASecond) {
  EnterControlRoom();
  // The room stays locked throughout this test. The main room's completion, and with it the
  // computer, depends on the stations being finished and not on the lock.
  for (const Ref<PuzzleObject>& station : stations) Solve(station);
  mainRoom->CompletelyPuzzle();
  ASSERT_TRUE(computer->IsCanInteract());

  computer->OnInteractive({});
  EXPECT_FALSE(computer->IsStart()) << "only the player switches it";

  computer->OnInteractive(player);
  EXPECT_TRUE(computer->IsStart());
  EXPECT_TRUE(Saved("STATIC_SCENE_31").IsStart);
  EXPECT_EQ(Saved("STATIC_SCENE_31").TypeObject, core::TypeObject::FactoryComputer);
  EXPECT_EQ(Saved("STATIC_SCENE_31").ObjectID, -1);
  StepSeconds(0.5);
  computer->OnInteractive(player);
  EXPECT_TRUE(computer->IsStart()) << "a second use within the second does nothing";

  // Brings the time since the first switch to 0.5 + 0.6 = 1.1 s, just past the rest. It also shows
  // that the ignored use at 0.5 s did not begin a new rest, as only 0.6 s have gone by since then.
  StepSeconds(0.6);
  computer->OnInteractive(player);
  EXPECT_FALSE(computer->IsStart());
  EXPECT_FALSE(Saved("STATIC_SCENE_31").IsStart);
}

TEST_F(FactoryRoomsTest, TheComputerComesBackAsItWasLeft) {
  core::LocationObject saved = Record("STATIC_SCENE_31", -1);
  saved.TypeObject = core::TypeObject::FactoryComputer;
  saved.IsStart = true;
  // Must come before EnterControlRoom, which would otherwise add a blank record for the computer.
  // The count of one at the end confirms that loading did not add another.
  Locations().AddObject(saved, kPlace);
  EnterControlRoom();
  ASSERT_TRUE(computer);
  EXPECT_TRUE(computer->IsStart());
  EXPECT_TRUE(computer->IsSpawned());
  EXPECT_EQ(std::ranges::count(SavedIDs(), "STATIC_SCENE_31"), 1);
}

TEST_F(FactoryRoomsTest, ALockedRoomKeepsItsStationsAndItsLightsOff) {
  EnterControlRoom();
  const Ref<Node> lamp = world.Root().Find("Room/Lamp");
  EXPECT_FALSE(lamp->IsActiveSelf());
  for (const Ref<PuzzleObject>& station : stations) EXPECT_FALSE(station->IsCanInteract());

  room->Unlock();
  EXPECT_TRUE(lamp->IsActiveSelf());
  for (const Ref<PuzzleObject>& station : stations) EXPECT_TRUE(station->IsCanInteract());
  room->Lock();
  EXPECT_FALSE(lamp->IsActiveSelf());
  EXPECT_FALSE(stations[0]->IsCanInteract());
}

TEST_F(FactoryRoomsTest, TheCountDownRunsFromTheFirstStationAndResetsTheWholeSet) {
  EnterControlRoom();
  room->Unlock();
  EXPECT_EQ(TimeShown(), "00:10");

  Solve(stations[0]);
  EXPECT_TRUE(timer->IsStarted());
  // 10 - 4.2 leaves 5.8 s, which the label shows as 00:06. The tolerance allows for time advancing
  // in whole frames.
  StepSeconds(4.2);
  stations[1]->OnInteractive(player);
  EXPECT_NEAR(timer->Timer(), 5.8, 0.1) << "a second station does not start it again";
  EXPECT_EQ(TimeShown(), "00:06");

  // 4.2 + 6 = 10.2 s, so the count-down runs out while the player is still inside the second
  // station, which was entered but not finished.
  StepSeconds(6);
  EXPECT_FALSE(timer->IsStarted());
  EXPECT_FALSE(stations[0]->IsFinished()) << "a solved station is reset too";
  EXPECT_FALSE(Saved("STATIC_SCENE_11").IsFinished);
  EXPECT_FALSE(stations[1]->IsUse()) << "the player is taken out of the station";
  EXPECT_EQ(TimeShown(), "00:00");

  Solve(stations[0]);
  Solve(stations[1]);
  EXPECT_FALSE(timer->IsStarted()) << "the whole set is solved in time";
  // Longer than the full ten seconds, so a count-down that was still running would have reset the
  // stations by now.
  StepSeconds(11);
  EXPECT_TRUE(stations[0]->IsFinished());
}

TEST_F(FactoryRoomsTest, AOneShotObjectIsUsedOnceAndSaysSoAgainWhenRestored) {
  EnterControlRoom();
  EXPECT_TRUE(fuseBox->IsCanInteract());
  EXPECT_TRUE(room->IsLock());

  fuseBox->Use();
  EXPECT_FALSE(room->IsLock());
  EXPECT_FALSE(fuseBox->IsCanInteract()) << "it cannot be selected again";
  EXPECT_TRUE(Saved("STATIC_SCENE_32").IsFinished);
  EXPECT_EQ(Saved("STATIC_SCENE_32").TypeObject, core::TypeObject::Puzzle);

  // Builds the scene again over the same records. Its text still says isLock is true, so the room
  // can be open here only because the restored fuse box fires its onUse actions once more.
  EnterControlRoom();
  EXPECT_FALSE(engine::FindComponent<Room>()->IsLock()) << "what it unlocked is unlocked again";
  EXPECT_FALSE(InteractiveObject::AllOf<InteractiveFactoryObject>().at(0)->IsCanInteract());
}

/// A door with its trigger at x = 10, a leaf or both, and a person who walks in and out.
class DoorTest : public FactoryRoomsTest {
 protected:
  // The Right node exists either way, but the door is told of it only when bothLeaves is set,
  // which lets a test check that an unassigned leaf stays put. fmt writes a bool as true or false,
  // which is valid JSON as it stands.
  Ref<Door> MakeDoor(bool isLock, bool bothLeaves) {
    const auto node =
        Spawn(fmt::format(R"({{"position": [10, 0, 0], "components": [
        {{"$type": "Door", "isLock": {}, "lockGO": {{"$ref": "Lock"}}, "leftDoor": {{"$ref": "Left"}}
          {}}},
        {{"$type": "BoxCollider", "isTrigger": true, "size": [4, 3, 3], "center": [0, 1.5, 0]}}],
        "children": [{{"name": "Lock"}}, {{"name": "Left", "position": [0, 0, -0.65]}},
                     {{"name": "Right", "position": [0, 0, 0.65]}}]}})",
                          isLock, bothLeaves ? R"(, "rightDoor": {"$ref": "Right"})" : ""));
    left = node->Find("Left");
    right = node->Find("Right");
    lock = node->Find("Lock");
    return node->Get<Door>();
  }
  /// Someone away from the door: tagged so, or under a body that is.
  Ref<Node> Person(std::string_view tag, bool onBody = false) {
    if (onBody) {
      // The tag sits on the body and the collider on an untagged child, so a door that looked just
      // at the collider's own node would miss this person.
      const auto body = Spawn(fmt::format(R"({{"tag": "{}", "position": [30, 0, 0],
          "components": [{{"$type": "Body", "isKinematic": true}}],
          "children": [{{"components": [{{"$type": "SphereCollider", "radius": 0.3}}]}}]}})",
                                          tag));
      return body;
    }
    return Spawn(fmt::format(R"({{"tag": "{}", "position": [30, 0, 0],
        "components": [{{"$type": "SphereCollider", "radius": 0.3}}]}})",
                             tag));
  }
  void MoveTo(const Ref<Node>& person, float x) {
    // The trigger is centred on x = 10, so 10 and 10.5 are inside it and 30 is well outside. The
    // steps afterwards let the door notice the change before the caller checks it.
    person->SetPosition({x, 1, 0});
    Step(2);
  }

  Ref<Node> left, right, lock;
};

TEST_F(DoorTest, ItOpensForPeopleAndClosesBehindTheLast) {
  Enter();
  const auto door = MakeDoor(false, true);
  EXPECT_FALSE(lock->IsActiveSelf());

  const auto crate = Person("");
  MoveTo(crate, 10);
  EXPECT_FALSE(door->IsOpen()) << "a thing is not a person";

  const auto player = Person("Player");
  const auto character = Person("NPC", true);
  MoveTo(player, 10);
  EXPECT_TRUE(door->IsOpen());
  StepSeconds(0.5);
  // Each leaf slides 1.8 along z in one second: the left one goes from -0.65 to -2.45 and passes
  // about -1.55 at half a second. The wide tolerance covers the frames already spent in MoveTo.
  EXPECT_NEAR(left->LocalPosition().z, -0.65f - 0.9f, 0.1f) << "halfway";
  StepSeconds(0.6);
  EXPECT_THAT(left->LocalPosition(), tests::IsNear(Vector3(0, 0, -2.45f), 0.001f));
  EXPECT_THAT(right->LocalPosition(), tests::IsNear(Vector3(0, 0, 2.45f), 0.001f));

  // The character must enter before the player leaves. Otherwise the doorway would be empty for a
  // moment and the door would rightly close.
  MoveTo(character, 10.5f);
  MoveTo(player, 30);
  EXPECT_TRUE(door->IsOpen()) << "a character on a tagged body is still inside";
  MoveTo(character, 30);
  EXPECT_FALSE(door->IsOpen());
  StepSeconds(1.1);
  EXPECT_THAT(left->LocalPosition(), tests::IsNear(Vector3(0, 0, -0.65f), 0.001f));
  EXPECT_THAT(right->LocalPosition(), tests::IsNear(Vector3(0, 0, 0.65f), 0.001f));
}

TEST_F(DoorTest, ALockedDoorStaysShutUntilItIsUnlocked) {
  Enter();
  const auto door = MakeDoor(true, false);
  EXPECT_TRUE(lock->IsActiveSelf());
  const auto player = Person("Player");
  MoveTo(player, 10);
  StepSeconds(1.1);
  EXPECT_FALSE(door->IsOpen());
  EXPECT_THAT(left->LocalPosition(), tests::IsNear(Vector3(0, 0, -0.65f), 0.001f));

  door->Unlock();
  EXPECT_FALSE(lock->IsActiveSelf());
  EXPECT_TRUE(door->IsOpen()) << "it opens for the one who waits";
  StepSeconds(1.1);
  EXPECT_THAT(left->LocalPosition(), tests::IsNear(Vector3(0, 0, -2.45f), 0.001f));
  EXPECT_THAT(right->LocalPosition(), tests::IsNear(Vector3(0, 0, 0.65f), 0.001f))
      << "a door with one leaf moves only that";

  // Locked while open and occupied. An unlocked door would close once the player left, but this
  // one keeps its leaf at -2.45.
  door->Lock();
  MoveTo(player, 30);
  StepSeconds(1.1);
  EXPECT_TRUE(door->IsOpen()) << "locking never moves the leaves";
  EXPECT_THAT(left->LocalPosition(), tests::IsNear(Vector3(0, 0, -2.45f), 0.001f));
}

}  // namespace
}  // namespace objects
