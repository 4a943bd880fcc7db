/*
 * Drives a character's movement controller over a navigation mesh baked from the test level. The
 * fixture enters the place, bakes the mesh and then spawns the walker, whose agent needs the mesh
 * to stand on. Tests give the controller an order, step the world until its state changes, and
 * check the walker's position, the animator's parameters and the count of saves. The house's room
 * lies about 50 units from its door, so passing between them is a jump rather than a walk.
 */
#include "game/characters/movement/npc_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/fields/fields.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/queries.h"
#include "game/characters/movement/states/climbing_state.h"
#include "game/characters/movement/states/move_state.h"
#include "game/characters/movement/states/move_to_player_state.h"
#include "game/characters/movement/states/move_to_state.h"
#include "game/characters/movement/states/move_to_target_state.h"
#include "game/characters/movement/states/sit_to_target_state.h"
#include "game/characters/npc.h"
#include "game/objects/rooms/inside_room.h"
#include "game/player/animation_hashes.h"
#include "game/world/locations/location_manager.h"
#include "game/world/locations/scene_transition.h"
#include "tests/game/world/level_test.h"
#include "tools/content/navigation/grid_bake.h"

namespace characters {

/// A character with nothing of its own but its movement, which counts its saves.
class Walker : public NPC {
 public:
  // The record is ignored, so the walker starts where its template puts it.
  void Spawn(const core::NPCObject& /*record*/) override {}
  // Hands the order straight to the controller, in place of what NPC itself does with one.
  void MoveTo(int locationID, engine::Vector3 position, engine::Vector3 rotation) override {
    GetComponent<NPCController>()->MoveTo(locationID, position, rotation);
  }
  // Counts instead of writing, so a test can tell exactly when the movement code asks for a save.
  void UpdateProperties() override { ++saves; }
  // Opens the inherited flag to the tests; it is off while the walker climbs and sits.
  bool IsUsable() const { return canPlayerInteract; }

  int saves = 0;
};

// Lets the templates below name the class as "$type": "Walker".
ENGINE_REGISTER(Walker);

namespace {

using engine::Ref;
using engine::Vector3;
using objects::InsideRoom;
using objects::InteractiveDoor;
using player::AnimationHashes;
using tests::IsNear;

/// The place, with its navigation mesh, an exit to the "hill" at (-30, 0, 0), the player at the
/// origin and a walker at (8, 0, 0). A house's door stands at (10, 0, 10), and its room, to which
/// an indoor zone belongs, at (60, 0, 0).
class NPCControllerTest : public tests::LevelTest {
 protected:
  static constexpr int kHill = 71;

  NPCControllerTest() {
    Add("place", R"("$type": "LocationData", "locationID": 70, "sceneName": "Place",
        "transitions": [{"nextLocation": "hill", "position": [0, 0, 0]}])");
    Add("hill", R"("$type": "LocationData", "locationID": 71, "sceneName": "Hill")");
    Add("atlas", R"("components": [{"$type": "LocationManager",
        "allLocation": ["place", "hill"], "startLocation": "place"}])");
    // The atlas of the base level must go first, or there would be two location managers.
    if (const auto atlas = world::LocationManager::Instance()) atlas->GetNode().DestroyNow();
    engine::LoadAsset<engine::Node>("atlas")->Instantiate();

    Enter(R"({"name": "ToHill", "position": [-30, 0, 0],
              "components": [{"$type": "MoveToScene", "nextLocation": "hill"}]})");
    session::SaveManager::GetData().Player().SetLocationID(kPlace);
    player = player::PlayerManager::GetPlayerController();
    player->MovePlayer(Vector3());
    // Baked after the scene is entered, so that its scenery is there to collect, and before the
    // walker is spawned, so that the walker is no part of it. Houses are built later still and
    // leave no mark on the mesh.
    Bake();
    Add("someone", R"("$type": "NPCData", "conversantName": "Someone")");
    Add("walker", R"("name": "Walker", "position": [8, 0, 0], "components": [
        {"$type": "Walker", "data": "someone", "objectKey": "NPC", "globalID": "NPC_9"},
        {"$type": "NavAgent", "speed": 2, "radius": 0.3},
        {"$type": "NPCInput"}, {"$type": "Animator", "graph": "figure/people"},
        {"$type": "AnimationController"}, {"$type": "NPCController"}])");
    walker = engine::Instantiate(engine::LoadAsset<Walker>("walker"));
    controller = walker->GetComponent<NPCController>();
    // One frame lets the new components start.
    Step();
    walker->saves = 0;  // Its first record, as it is spawned.
  }

  // Works from the bottom up: the baked bytes become a file, the mesh asset names that file, the
  // surface component names the mesh, and instantiating the surface brings it all into the world.
  void Bake() {
    auto& assets = engine::GetSystem<engine::Assets>();
    const auto scenery = content::CollectScenery(world.Root(), engine::kAllLayers);
    assets.AddFile("grid", content::BakeNavGrid(scenery, {}).ToBytes());
    assets.AddJson("mesh", R"({"$type": "NavMesh", "file": "grid"})");
    assets.AddJson("surface", R"({"components": [{"$type": "NavMeshSurface", "mesh": "mesh"}]})");
    engine::LoadAsset<engine::Node>("surface")->Instantiate();
  }

  /// A door and its room, of the house's kind, with an indoor zone about the room.
  void BuildHouse(bool withDoor = true) {
    // Room and door share the data "objects/house", which is what makes them a pair. The room's
    // point, 3 towards -z, comes to (60, 0, -3) in the world.
    Add("room", R"("name": "Room", "position": [60, 0, 0], "components": [{"$type": "InsideRoom",
        "data": "objects/house", "pointSpawn": {"$ref": "Point"}, "door": {"$ref": "Point"}}],
        "children": [{"name": "Point", "position": [0, 0, -3]},
          {"name": "Zone", "components": [{"$type": "BoxCollider", "size": [10, 3, 10],
            "isTrigger": true}, {"$type": "InsideZone", "insideRoom": {"$ref": "Room"}}]}])");
    room = engine::Instantiate(engine::LoadAsset<InsideRoom>("room"));
    if (!withDoor) return;
    // The door's point, 2 towards -z, comes to (10, 0, 8) in the world.
    Add("door", R"("position": [10, 0, 10], "components": [{"$type": "InteractiveDoor",
        "data": "objects/house", "pointSpawn": {"$ref": "Point"}}],
        "children": [{"name": "Point", "position": [0, 0, -2]}])");
    door = engine::Instantiate(engine::LoadAsset<InteractiveDoor>("door"));
  }

  // The cast gives a null reference when the current state is of another kind.
  template <class T>
  bool IsIn() const {
    return static_cast<bool>(controller->CurrentState().As<T>());
  }
  Vector3 Feet() const { return walker->GetNode().Position(); }
  // The agent is off while the node is moved, so that it takes up its place afresh when enabled,
  // instead of carrying on from the old one.
  void PutWalker(Vector3 position) const {
    walker->GetComponent<engine::NavAgent>()->SetEnabled(false);
    walker->GetNode().SetPosition(position);
    walker->GetComponent<engine::NavAgent>()->SetEnabled(true);
  }
  float Parameter(int hash) const {
    return walker->GetComponent<engine::Animator>()->GetFloat(hash);
  }
  // MoveState is the state the controller rests in once an order is done.
  bool StepUntilIdle(double seconds = 30) {
    return StepUntil([&] { return IsIn<MoveState>(); }, seconds);
  }

  Ref<player::PlayerController> player;
  Ref<Walker> walker;
  Ref<NPCController> controller;
  Ref<InsideRoom> room;
  Ref<InteractiveDoor> door;
};

TEST_F(NPCControllerTest, WalksToAPointHereAndTurnsAsTold) {
  EXPECT_TRUE(IsIn<MoveState>());
  controller->MoveTo(kPlace, {0, 0, 12}, {0, 90, 0});
  ASSERT_TRUE(IsIn<MoveToState>());
  // A third of a second at 60 frames a second, enough for the pace to rise past 1 on its way to
  // the agent's speed of 2.
  Step(20);
  EXPECT_GT(Parameter(AnimationHashes::kMovementForward), 1) << "the pace, in units a second";

  ASSERT_TRUE(StepUntilIdle());
  EXPECT_LE(glm::distance(Feet(), Vector3(0, 0, 12)), 1);
  // A yaw of 90 degrees turns forward from +z to +x.
  EXPECT_THAT(walker->GetNode().Forward(), IsNear(Vector3(1, 0, 0), 0.01f));
  // The parameter gets a second to run down, since it need not drop to 0 in the frame of arrival.
  StepSeconds(1);
  EXPECT_EQ(Parameter(AnimationHashes::kMovementForward), 0);
  EXPECT_TRUE(walker) << "it stays";
}

TEST_F(NPCControllerTest, TurnsToFaceThePlayerWhileTheMenuIsOpenAndThenWalksOn) {
  controller->MoveTo(kPlace, {8, 0, 12}, {});
  StepSeconds(1);
  ASSERT_TRUE(IsIn<MoveToState>());
  // The cosine of the angle between the walker's forward and the level direction to the player: 1
  // when facing them, 0 when side on, negative when turned away.
  const auto facesPlayer = [&] {
    const Vector3 toward = engine::Normalized(engine::Flat(player->GetNode().Position() - Feet()));
    return glm::dot(walker->GetNode().Forward(), toward);
  };
  ASSERT_LT(facesPlayer(), 0.5f) << "it walks away from the player to begin with";

  walker->OnInteractive(player.Get());
  Step();
  // 0.9 is about 26 degrees off, so a single frame must leave more of the turn than that; half a
  // second later 0.999 allows less than 3 degrees.
  EXPECT_LT(facesPlayer(), 0.9f) << "the turn is not a jump";
  StepSeconds(0.5);
  EXPECT_GT(facesPlayer(), 0.999f);
  // Taken once the turn is over, so that the next second measures drift alone.
  const Vector3 halted = Feet();
  StepSeconds(1);
  EXPECT_THAT(Feet(), IsNear(halted, 0.01f)) << "it holds still while the menu is open";
  EXPECT_TRUE(IsIn<MoveToState>()) << "and keeps its order";

  walker->CloseNPCMenu();
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_LE(glm::distance(Feet(), Vector3(8, 0, 12)), 1);
}

TEST_F(NPCControllerTest, LeavesByTheExitTowardsAnotherLocation) {
  controller->MoveTo(kHill, {5, 0, 5}, {});
  // Leaving destroys the walker's node, which turns the reference null. The point (5, 0, 5)
  // belongs to the hill and plays no part in the walk to the exit.
  ASSERT_TRUE(StepUntil([&] { return !walker; }));
}

TEST_F(NPCControllerTest, StaysWhereNoExitLeads) {
  controller->MoveTo(kPlace, {0, 0, 10}, {});
  // The exit's node is taken away while the walker is already under way, so the next order finds
  // no route to the hill.
  world::SceneTransition::GetTransform(kHill)->DestroyNow();
  controller->MoveTo(kHill, {5, 0, 5}, {});
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Dont find path to location71"));
  EXPECT_TRUE(IsIn<MoveToState>()) << "it goes on with what it did";
  ASSERT_TRUE(StepUntilIdle());
  // The refused order has not replaced the first one's goal.
  EXPECT_LE(glm::distance(Feet(), Vector3(0, 0, 10)), 1);
}

TEST_F(NPCControllerTest, GoesIntoARoomByItsDoorAndOutAgain) {
  BuildHouse();
  // The goal lies within the room's indoor zone, so the way there leads by the door at (10, 0, 10)
  // and not straight across the mesh.
  controller->MoveTo(kPlace, {61, 0, 2}, {});
  ASSERT_TRUE(StepUntil([&] { return walker->InRoom(); }));
  EXPECT_EQ(walker->GetInsideRoom(), room);
  EXPECT_THAT(Feet(), IsNear(Vector3(60, 0, -3), 0.1f)) << "placed at the room's spawn point";
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_LE(glm::distance(Feet(), Vector3(61, 0, 2)), 1);

  // This goal is in no room, so the walker first has to come out.
  controller->MoveTo(kPlace, {4, 0, 4}, {});
  ASSERT_TRUE(StepUntil([&] { return !walker->InRoom(); }));
  EXPECT_THAT(Feet(), IsNear(Vector3(10, 0, 8), 0.1f)) << "out at the door's spawn point";
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_LE(glm::distance(Feet(), Vector3(4, 0, 4)), 1);
}

TEST_F(NPCControllerTest, ARoomWithoutADoorIsNeitherEnteredNorLeft) {
  BuildHouse(false);
  controller->MoveTo(kPlace, {61, 0, 2}, {});
  // Three seconds at 2 units a second would show as 6 units of walking.
  StepSeconds(3);
  EXPECT_TRUE(IsIn<MoveToState>()) << "it waits";
  EXPECT_THAT(Feet(), IsNear(Vector3(8, 0, 0), 0.05f));

  // A follower in the doorless room stays there, and outside one stays put.
  player->MovePlayer(Vector3(60, 0, 0));
  // The room has to be told about the player; the tests that use it set this by hand beside the
  // move.
  room->SetPlayerInRoom(true);
  controller->MoveToPlayer(nullptr);
  StepSeconds(3);
  EXPECT_THAT(Feet(), IsNear(Vector3(8, 0, 0), 0.05f));
  EXPECT_FALSE(walker->InRoom());
  // It routes again, and follows once the player is out.
  room->SetPlayerInRoom(false);
  player->MovePlayer(Vector3(-4, 0, 0));
  // From x = 8 to within 4.5 of x = -4 is 7.5 units, nearly 4 seconds at a speed of 2, so 10
  // seconds leave room for the wait until the next route.
  EXPECT_TRUE(StepUntil([&] { return glm::distance(Feet(), Vector3(-4, 0, 0)) < 4.5f; }, 10));

  // With no door to bring the walker in, the room and the position are both set by hand. The order
  // to follow is still in force.
  walker->SetInRoom(room);
  PutWalker({62, 0, 2});
  player->MovePlayer(Vector3());
  StepSeconds(3);
  EXPECT_THAT(Feet(), IsNear(Vector3(62, 0, 2), 0.05f));
  EXPECT_TRUE(walker->InRoom());

  // An order to walk out of it waits there too.
  controller->MoveTo(kPlace, {4, 0, 4}, {});
  StepSeconds(3);
  EXPECT_TRUE(IsIn<MoveToState>());
  EXPECT_THAT(Feet(), IsNear(Vector3(62, 0, 2), 0.05f));
  EXPECT_TRUE(walker->InRoom());
}

TEST_F(NPCControllerTest, FollowsThePlayerIntoARoomAndHaltsNearThem) {
  BuildHouse();
  int routes = 0;
  const auto speed = [&] { return glm::length(controller->Agent()->Velocity()); };
  controller->MoveToPlayer([&] { ++routes; });
  // The first route is made within the call itself, before any frame has passed.
  EXPECT_EQ(routes, 1);
  // Waiting for movement first matters: the speed is 0 before the start as well, and the wait for
  // a halt would end at once.
  ASSERT_TRUE(StepUntil([&] { return speed() > 0; }));
  ASSERT_TRUE(StepUntil([&] { return speed() == 0; }));
  EXPECT_NEAR(glm::distance(Feet(), Vector3()), MoveToPlayerState::kNear, 0.5f);
  StepSeconds(1.5);
  EXPECT_EQ(speed(), 0) << "it waits within 4 of the player";
  // About 4 units of walking take 2 seconds and the wait adds 1.5, so with the route at the start
  // there is time for three or more.
  EXPECT_GE(routes, 3) << "it routes, and saves, every second";

  player->MovePlayer(Vector3(-10, 0, 0));
  // 1.5 seconds is enough, as the next route is at most one second away.
  ASSERT_TRUE(StepUntil([&] { return speed() > 0; }, 1.5));
  ASSERT_TRUE(StepUntil([&] { return speed() == 0; }));
  EXPECT_NEAR(glm::distance(Feet(), Vector3(-10, 0, 0)), MoveToPlayerState::kNear, 0.5f);

  player->MovePlayer(Vector3(60, 0, 2));
  room->SetPlayerInRoom(true);
  ASSERT_TRUE(StepUntil([&] { return walker->InRoom(); }));
  // The spawn point is 5 from the player, so the walker must walk on after coming in to get within
  // 4.5.
  EXPECT_TRUE(StepUntil([&] { return glm::distance(Feet(), Vector3(60, 0, 2)) < 4.5f; }, 5));
}

TEST_F(NPCControllerTest, AFollowerComesInClearOfTheWayBackAndOfThePlayer) {
  BuildHouse();
  const Vector3 spawn(60, 0, -3);  // The room stands at (60, 0, 0), so further in is towards -z.
  // How far the spawn point is from the edge of an object's reach: its distance less its
  // interaction radius. The smaller the value, the sooner a player standing there reaches the
  // object.
  const auto edgeFromSpawn = [&](const objects::InteractiveObject& object) {
    return glm::distance(object.GetNode().Position(), spawn) - object.RandiusInteractive();
  };
  // One order serves all the entries below, as following goes on until another order is given.
  controller->MoveToPlayer(nullptr);
  // Resets both sides before each entry: nobody is in the room, and the walker stands 1 unit short
  // of the door's spawn point. Marking the player as inside comes last, since that is what sends
  // the walker in.
  const auto comesIn = [&](Vector3 playerAt) {
    room->SetPlayerInRoom(false);
    walker->SetInRoom(nullptr);
    PutWalker({10, 0, 7});
    player->MovePlayer(playerAt);
    room->SetPlayerInRoom(true);
    return StepUntil([&] { return walker->InRoom(); });
  };

  // The player, turning back where they came in, finds the room's way out nearer than him.
  for (int time = 0; time < 4; ++time) {
    // Repeated, since each of the four entries has to leave the way out nearer, by at least 0.4.
    ASSERT_TRUE(comesIn(spawn));
    EXPECT_LT(Feet().z, spawn.z);
    EXPECT_LT(edgeFromSpawn(*room), edgeFromSpawn(*walker) - 0.4f)
        << "at " << Feet().x << ", " << Feet().z;
  }

  // Where the player stands on that spot, he arrives beside them.
  ASSERT_TRUE(comesIn({60, 0, -7}));
  // The player is 4 units behind the spawn point, and the walker must keep about 1.5 away from
  // them yet still arrive beyond it.
  EXPECT_GE(glm::distance(engine::Flat(Feet()), Vector3(60, 0, -7)), 1.45f);
  EXPECT_LT(Feet().z, spawn.z);

  // A wall close behind the spawn point stops him on its near side.
  Add("wall", R"("position": [60, 0, -5.5], "components": [{"$type": "NavObstacle",
      "shape": "Box", "size": [10, 2, 1]}])");
  // The box is 1 deep about z = -5.5, so its near face is at z = -5 and the walker has to end
  // between there and the spawn point at -3. An obstacle needs no new bake.
  engine::LoadAsset<engine::Node>("wall")->Instantiate();
  ASSERT_TRUE(comesIn(spawn));
  EXPECT_LT(Feet().z, spawn.z);
  EXPECT_GT(Feet().z, -5);
}

TEST_F(NPCControllerTest, AReplacedPlayerIsFollowedWithTheSameCallback) {
  int routes = 0;
  controller->MoveToPlayer([&] { ++routes; });
  // The order outlives the player: the state stays as it is until there is somebody to follow
  // again.
  player->GetNode().DestroyNow();
  Step();
  EXPECT_TRUE(IsIn<MoveToPlayerState>());
  SpawnPlayer({-12, 0, 0});
  // Read after the new player has appeared, so any later rise comes from following them with the
  // callback given at the start.
  const int before = routes;
  ASSERT_TRUE(StepUntil([&] { return glm::distance(Feet(), Vector3(-12, 0, 0)) < 5; }));
  EXPECT_GT(routes, before);
}

TEST_F(NPCControllerTest, ClimbsOntoTheSeatRidesAndClimbsDown) {
  player->MovePlayer(Vector3(-6, 0, 0));
  // With false the walker goes to the player and climbs up; with true, as in the next test, it is
  // seated within the call.
  controller->MoveToPlayerAndSit(false);
  ASSERT_TRUE(IsIn<MoveToTargetState>());
  ASSERT_TRUE(StepUntil([&] { return IsIn<StartSitState>(); }));
  EXPECT_FALSE(walker->IsUsable());
  EXPECT_EQ(Parameter(AnimationHashes::kMovementLeader), 1);
  // The climb leaves the mesh, so the agent must not hold the walker to it.
  EXPECT_FALSE(controller->Agent()->IsEnabled());

  // Two units a second, at any frame rate.
  const float climb = glm::distance(Feet(), player->SitPoint()->Position());
  int frames = 0;
  // The comma counts the frame before the state is looked at, so each check adds one.
  ASSERT_TRUE(StepUntil([&] { return ++frames, IsIn<SitToTargetState>(); }));
  // The climb ends at kReached from the seat, so that stretch is taken off. At 2 units a second
  // each remaining unit takes 30 frames, and two frames either way are allowed.
  EXPECT_NEAR(frames / 60.0f, (climb - ClimbingState::kReached) / ClimbingState::kClimbSpeed,
              2 / 60.0f);
  EXPECT_EQ(Parameter(AnimationHashes::kSit), 1);
  EXPECT_EQ(Parameter(AnimationHashes::kMovementLeader), 0);

  player->MovePlayer(Vector3(5, 0, 5));
  Step();
  EXPECT_THAT(Feet(), IsNear(player->SitPoint()->Position(), 0.01f)) << "carried along";

  const int saves = walker->saves;
  controller->EndSitOnPlayer();
  // The sign gives the direction of the climb: 1 going up, -1 coming down, 0 when neither.
  EXPECT_EQ(Parameter(AnimationHashes::kMovementLeader), -1);
  ASSERT_TRUE(StepUntilIdle(5));
  EXPECT_THAT(Feet(), IsNear(player->StartSitPoint()->Position(), 0.1f));
  // Off the player's node, the walker is no longer carried when they move.
  EXPECT_EQ(walker->GetNode().Parent(), nullptr);
  EXPECT_EQ(Parameter(AnimationHashes::kSit), 0);
  EXPECT_EQ(Parameter(AnimationHashes::kMovementLeader), 0);
  EXPECT_TRUE(controller->Agent()->IsEnabled());
  EXPECT_TRUE(walker->IsUsable());
  // The whole way down asks for a single save.
  EXPECT_EQ(walker->saves, saves + 1);
}

TEST_F(NPCControllerTest, AnOrderToWalkWhileSeatedClimbsDownFirst) {
  controller->MoveToPlayerAndSit(true);
  ASSERT_TRUE(IsIn<SitToTargetState>()) << "the player is there, so it sits at once";
  // The order is kept while the walker climbs down and taken up once it stands on the ground.
  controller->MoveTo(kPlace, {0, 0, 10}, {});
  EXPECT_TRUE(IsIn<EndSitState>());
  ASSERT_TRUE(StepUntil([&] { return IsIn<MoveToState>(); }, 5));
  EXPECT_TRUE(walker->IsUsable());
  EXPECT_EQ(walker->saves, 1);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_LE(glm::distance(Feet(), Vector3(0, 0, 10)), 1);
}

TEST_F(NPCControllerTest, WithoutAPlayerClimbingDownEndsAtOnceAndSittingWaits) {
  player->GetNode().DestroyNow();
  // There is nobody to climb down from, so the state, the flag and the save are all settled within
  // the call.
  controller->EndSitOnPlayer();
  EXPECT_TRUE(IsIn<MoveState>());
  EXPECT_TRUE(walker->IsUsable());
  EXPECT_EQ(walker->saves, 1);

  controller->MoveToPlayerAndSit(true);
  StepSeconds(1);
  EXPECT_TRUE(IsIn<MoveState>()) << "it waits for a player";
  // The order given without a player is carried out as soon as one appears.
  SpawnPlayer({-3, 0, 0});
  EXPECT_TRUE(IsIn<SitToTargetState>());
}

TEST_F(NPCControllerTest, AStrayIsPutBackOnTheMesh) {
  // Moved by its node alone, far off the mesh, with the agent left on.
  walker->GetNode().SetPosition({300, 0, 0});
  controller->CheckPosition();
  EXPECT_LT(walker->GetNode().Position().x, 100);
  EXPECT_TRUE(controller->Agent()->IsOnNavMesh());
  const Vector3 there = Feet();
  controller->CheckPosition();
  // Compared exactly: a walker already on the mesh is not nudged even slightly.
  EXPECT_EQ(Feet(), there) << "on the mesh, it stays";
}

TEST_F(NPCControllerTest, AnIdleRoutineStrollsAboutHomeUntilSomeoneGivesAnOrder) {
  // The stroller uses the same global id, NPC_9, so the fixture's walker has to go first.
  walker->GetNode().DestroyNow();
  // Equal pauses and no gestures leave nothing to chance. The offsets count from home at (8, 0,
  // 0), which puts the spots at (11, 0, 0) and (8, 0, 3).
  Add("stroller", R"("name": "Stroller", "position": [8, 0, 0], "components": [
      {"$type": "Walker", "data": "someone", "objectKey": "NPC", "globalID": "NPC_9"},
      {"$type": "NavAgent", "speed": 2}, {"$type": "NPCInput"},
      {"$type": "Animator", "graph": "figure/people"}, {"$type": "AnimationController"},
      {"$type": "NPCController"},
      {"$type": "IdleRoutine", "pauseMin": 0.5, "pauseMax": 0.5, "gestureChance": 0,
       "spots": [{"offset": [3, 0, 0]}, {"offset": [0, 0, 3], "yaw": 180}]}])");
  walker = engine::Instantiate(engine::LoadAsset<Walker>("stroller"));
  controller = walker->GetComponent<NPCController>();
  Step();
  walker->saves = 0;

  // Being idle is part of the test, so passing by a spot does not count as stopping there.
  const auto near = [&](Vector3 spot) {
    return glm::distance(Feet(), spot) <= 1 && IsIn<MoveState>();
  };
  ASSERT_TRUE(StepUntil([&] { return near({11, 0, 0}); }, 10));
  ASSERT_TRUE(StepUntil([&] { return near({8, 0, 3}); }, 10));
  EXPECT_THAT(walker->GetNode().Forward(), IsNear(Vector3(0, 0, -1), 0.01f));
  ASSERT_TRUE(StepUntil([&] { return near({11, 0, 0}); }, 10)) << "and round again";
  EXPECT_EQ(walker->saves, 0) << "it keeps out of the save";

  // It waits for a player who comes up to it, and strolls on once they have gone.
  player->MovePlayer({12, 0, 1});
  // Six times the pause of 0.5, so it is the player, about 1.4 from the spot, who holds the walker
  // there.
  StepSeconds(3);
  EXPECT_TRUE(near({11, 0, 0}));
  player->MovePlayer(Vector3());
  ASSERT_TRUE(StepUntil([&] { return near({8, 0, 3}); }, 10));

  controller->MoveToPlayer(nullptr);
  // Time for several pauses to run out, any of which would have sent the walker strolling if the
  // routine were still at work.
  StepSeconds(5);
  EXPECT_TRUE(IsIn<MoveToPlayerState>());
}

}  // namespace
}  // namespace characters
