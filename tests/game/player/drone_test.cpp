/*
 * Drives the drone through its states in a small level and checks its target, guide line,
 * conversations and nature quests. A test enters the place, raises events on EventBus or moves the
 * player, steps the world and reads the result from dron, dialogue and the quest log. By default
 * the drone follows the player in MoveState; a conversation holds it in IdleState, a near target
 * makes it circle, and a player who stands still sets it wandering. EnterWithDrone() must come
 * before any use of player or dron, which are set there.
 */
#include "game/player/drone/dron.h"

#include "engine/dialogue/dialogue.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/core/catalogue/all_object_data.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/items/item_manager.h"
#include "game/core/save/data.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/cleaning/interactive_clear_build.h"
#include "game/objects/interactive_object.h"
#include "game/player/drone/states/garden_state.h"
#include "game/player/drone/states/idle_move_around_state.h"
#include "game/player/drone/states/idle_move_objects_state.h"
#include "game/player/drone/states/idle_state.h"
#include "game/player/drone/states/move_around_target_state.h"
#include "game/player/drone/states/move_state.h"
#include "game/player/input/input_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quests_manager.h"
#include "tests/game/world/level_test.h"

namespace player {
namespace {

using core::EventBus;
using engine::QuestState;
using engine::Ref;
using engine::Vector3;
using events::IDronHandler;
using events::ITrakerHandler;
using testing::ElementsAre;
using testing::HasSubstr;

/// One line for each of the drone's conversations.
std::unique_ptr<engine::DialogueDatabase> DroneTalks() {
  // A conversation is an opening entry without text that links to one spoken line, such as
  // "DronLine" for Dron. The tests close it themselves with End(), and Talking() gives its title
  // until then.
  auto database = std::make_unique<engine::DialogueDatabase>();
  database->actors = {{.name = "Player", .isPlayer = true}, {.name = "Pixel"}};
  for (const char* title :
       {"DronMeeting", "DronNature", "DronNatureGarden", "DronGardenWater", "Dron"}) {
    database->conversations.push_back(
        {.title = title,
         .conversant = "Pixel",
         .entries = {{.id = 0, .links = {1}}, {.id = 1, .line = std::string(title) + "Line"}}});
  }
  return database;
}

class DroneTest : public tests::LevelTest {
 protected:
  DroneTest() {
    // The place's kinds, and the game's own cleaners.
    Add("drone_kinds", R"("$type": "AllObjectData", "datas": ["objects/drum", "objects/crate"],
        "waterClearBuild": "objects/water_cleaner", "groundClearBuild": "objects/soil_cleaner",
        "airClearBuild": "objects/air_cleaner")");
    Add("drone_items", R"("components": [{"$type": "BundlesManager", "dontDestroyOnLoad": true},
        {"$type": "ItemManager", "items": "catalogues/items",
        "recipes": "catalogues/recipes", "objectsData": "drone_kinds"}])");
    // The item manager already standing must be gone before drone_items is loaded, so that the one
    // with this fixture's kinds takes its place. drone_kinds is added earlier because drone_items
    // refers to it by name.
    core::ItemManager::Instance()->GetNode().DestroyNow();
    engine::LoadAsset<engine::Node>("drone_items")->Instantiate();
    engine::LoadAsset<engine::Node>("templates/managers/game")->Instantiate();
    dialogue.SetDatabase(engine::GetSystem<engine::Assets>().Add("dialogue/drone", DroneTalks()));
  }

  /// Enters the place with `children`, with the drone already met unless `isMet` is false.
  void EnterWithDrone(std::string_view children = "", bool isMet = true) {
    // The finished arrival quest is what marks the drone as met, so it has to be in the log before
    // the place is entered.
    if (isMet) Log().Add(ArrivalQuest(), "", QuestState::Success);
    Enter(children);
    player = PlayerManager::GetPlayerController();
    dron = player->GetDron();
    // A failed assert leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(dron);
  }

  /// The quests' manager, which also takes the tracked target away when no quest is left.
  static void AddQuestsManager() {
    Add("quests_manager", R"("components": [{"$type": "QuestsManager"}])");
    engine::LoadAsset<engine::Node>("quests_manager")->Instantiate();
  }
  static std::string ArrivalQuest() {
    return engine::LoadAsset<quests::QuestData>("quests/opening/past")->NameQuest();
  }
  static engine::QuestLog& Log() { return engine::GetQuestLog(); }

  template <class T>
  bool IsIn() const {
    return static_cast<bool>(dron->CurrentState().As<T>());
  }
  bool IsLineShown() const { return dron->LinePath()->GetNode().IsActiveSelf(); }
  std::string Talking() const {
    const auto* running = dialogue.Conversation().Conversation();
    return running ? running->title : "";
  }

  /// A thing to track, with a footprint of that size, or none for 0.
  Ref<engine::Node> Thing(Vector3 at, float footprint = 0) {
    // The footprint is the size along x while z stays 0, so the radius a test expects comes from x
    // alone. A footprint of 0 adds no collider at all.
    const std::string collider =
        footprint > 0
            ? fmt::format(R"({{"$type": "BuildCollider", "size": [{}, 1, 0]}})", footprint)
            : "";
    return Spawn(fmt::format(R"({{"name": "Goal", "position": [{}, {}, {}], "components": [{}]}})",
                             at.x, at.y, at.z, collider));
  }
  void Track(Ref<engine::Node> target) {
    // The argument's type decides what is tracked: a node ends up in Target(), a BuildZone in
    // GetBuildZone(). An empty node clears the target.
    EventBus::RaiseEvent<ITrakerHandler>([&](auto& handler) { handler.OnShow(target); });
  }
  /// Something to visit, that far along x.
  static void Crate(float x) {
    Add("crate_thing", fmt::format(R"("name": "Crate", "position": [{}, 0, 0], "components": [
        {{"$type": "InteractiveGameObject", "data": "objects/crate", "globalID": "CRATE_1"}},
        {{"$type": "BoxCollider", "isTrigger": true}}])",
                                   x));
    engine::LoadAsset<engine::Node>("crate_thing")->Instantiate();
  }
  void MovePlayerTo(Vector3 at) {
    player->MovePlayer(at);
    // The steps let the drone and its line react to the new place before a test looks at them.
    Step(2);
  }

  engine::Dialogue& dialogue = engine::GetDialogue();
  Ref<PlayerController> player;
  Ref<Dron> dron;
};

TEST_F(DroneTest, ItSleepsUnseenUntilTheFirstArrivalAndThenGreetsThePlayer) {
  EnterWithDrone("", false);
  const Ref<engine::Node> goal = Thing({10, 0, 0});
  Track(goal);
  StepSeconds(1);
  EXPECT_FALSE(dron->IsAwake());
  EXPECT_FALSE(dron->Target()) << "it tracks nothing while it sleeps";
  EXPECT_FALSE(dron->GetNode().Find("Body")->IsActiveSelf());
  EXPECT_FALSE(IsLineShown());
  EXPECT_EQ(Talking(), "");

  Log().Add(ArrivalQuest(), "", QuestState::Success);
  Step(2);
  EXPECT_TRUE(dron->IsAwake());
  EXPECT_TRUE(dron->GetNode().Find("Body")->IsActiveSelf());
  EXPECT_EQ(Talking(), "DronMeeting");
  // The target shown while the drone slept was not taken, so it is shown again now that it is
  // awake.
  Track(goal);
  EXPECT_EQ(dron->Target(), goal);
  EXPECT_TRUE(IsIn<drone::IdleState>());

  dialogue.Conversation().End();
  Step();
  EXPECT_TRUE(IsIn<drone::MoveState>());
  // The end of the conversation also saves, so the log with the arrival quest is in the save data
  // by now.
  EXPECT_THAT(session::SaveManager::GetData().Quests().Value(), HasSubstr(ArrivalQuest()));
}

TEST_F(DroneTest, AMetDroneFollowsThePlayerWithoutGreetingAgain) {
  EnterWithDrone();
  EXPECT_TRUE(dron->IsAwake());
  // Two different parents: Parent() refers to the player, while the drone's own node has no parent
  // in the scene, so moving the player does not carry the drone along.
  EXPECT_EQ(dron->Parent(), &player->GetNode());
  EXPECT_FALSE(dron->GetNode().Parent()) << "it flies free of the player";
  StepSeconds(3);
  EXPECT_EQ(Talking(), "");
  EXPECT_LT(glm::distance(dron->GetNode().Position(), dron->CurrentPoint()->Position()), 0.8f);

  MovePlayerTo({20, 0, 0});
  StepSeconds(3);
  // The point lies inside the player's node and moved with it at once, so the drone had to fly
  // after it to be this near again.
  EXPECT_LT(glm::distance(dron->GetNode().Position(), dron->CurrentPoint()->Position()), 0.8f);
  EXPECT_TRUE(dron->CurrentPoint()->IsWithin(player->GetNode()));
}

TEST_F(DroneTest, ATargetsSizeComesFromItsFootprintUpToALimit) {
  EnterWithDrone();
  // The radius is half the footprint, at most 1.75, and 1 without a collider: 6 gives 3, cut to
  // 1.75, and 1.6 gives 0.8.
  for (const auto& [footprint, radius] : {std::pair(6.0f, 1.75f), {1.6f, 0.8f}, {0.0f, 1.0f}}) {
    Track(Thing({10, 0, 0}, footprint));
    EXPECT_FLOAT_EQ(dron->Radius(), radius) << footprint;
  }
  Track(nullptr);
  EXPECT_FALSE(dron->Target());
  EXPECT_FLOAT_EQ(dron->Radius(), 1);
}

TEST_F(DroneTest, TheLineShowsOnlyWhileTheGoalIsOutOfReachAndTheDroneBesideThePlayer) {
  EnterWithDrone();
  Track(Thing({0, 0, 0}));
  // A conversation holds it beside the player, where it would otherwise circle a near goal.
  EventBus::RaiseEvent(&IDronHandler::StartBuildContainer);
  ASSERT_TRUE(IsIn<drone::IdleState>());
  // The goal has radius 1, and the line first appears somewhere between 2.6 and 2.8 units from it.
  for (const auto& [distance, isShown] : {std::pair(2.6f, false), {2.8f, true}, {30.0f, true}}) {
    MovePlayerTo({distance, 0, 0});
    EXPECT_EQ(IsLineShown(), isShown) << distance;
  }
  const std::vector<Vector3>& points = dron->LinePath()->Points();
  ASSERT_GE(points.size(), 2u);
  EXPECT_THAT(points.back(), tests::IsNear(Vector3(0, 1, 0), 0.01)) << "above the goal";

  dialogue.Conversation().End();
  // The same distance as before, but with the conversation over the drone is free to circle the
  // goal, and the line goes although the player stands where it was shown.
  MovePlayerTo({2.8f, 0, 0});
  EXPECT_TRUE(IsIn<drone::MoveAroundTargetState>());
  EXPECT_FALSE(IsLineShown());

  MovePlayerTo({30, 0, 0});
  EXPECT_TRUE(IsLineShown());
  EventBus::RaiseEvent(&ITrakerHandler::OnHide);
  // The event itself hides the line, before any step. The check after the step makes sure that the
  // next update does not bring it back.
  EXPECT_FALSE(IsLineShown());
  Step();
  EXPECT_FALSE(IsLineShown());
  EXPECT_FALSE(dron->Target());
}

TEST_F(DroneTest, ATrackedZoneShowsTheLineUntilThePlayerStandsInIt) {
  Add("zone_data", R"("$type": "BuildZoneData")");
  EnterWithDrone(R"({"name": "Zone", "position": [30, 0, 0], "components": [
      {"$type": "BoxCollider", "isTrigger": true, "size": [6, 2, 6]},
      {"$type": "BuildZone", "data": "zone_data"}]})");
  const Ref<objects::BuildZone> zone = engine::FindComponent<objects::BuildZone>();
  ASSERT_TRUE(zone);
  EventBus::RaiseEvent<ITrakerHandler>([&](auto& handler) { handler.OnShow(zone); });
  EXPECT_EQ(dron->GetBuildZone(), zone);
  EXPECT_FALSE(dron->Target());
  Step(2);
  EXPECT_TRUE(IsLineShown());
  // The box is 6 wide around x 30, so it reaches from 27 to 33 in x and from -3 to 3 in z, and
  // this place is inside.
  MovePlayerTo({30, 0, 1});
  EXPECT_FALSE(IsLineShown());
}

TEST_F(DroneTest, TheLineFollowsTheFirstStretchOfTheWay) {
  const Vector3 start{0, 3, 0};
  const auto lifted = [](Vector3 point) { return point + Vector3(0, 1, 0); };
  {
    std::vector<Vector3> path;
    for (int i = 0; i < 15; ++i) path.emplace_back(i, 0, 0);
    // The start stands in for path[0], and the points after it are lifted by 1. Nine stretches of
    // 1 square unit add up to 9, far from 200, so here the limit of ten points ends the line.
    const std::vector<Vector3> line = Dron::LinePoints(start, path);
    ASSERT_EQ(line.size(), 10u) << "the start and nine points of the way";
    EXPECT_EQ(line.front(), start);
    EXPECT_EQ(line.back(), lifted(path[9]));
  }
  {
    // Stretches of 120 and 100 square units: the second reaches 200, and ends the line whole.
    const std::vector<Vector3> path{
        {0, 0, 0}, {std::sqrt(120.0f), 0, 0}, {std::sqrt(120.0f), 0, 10}, {30, 0, 30}};
    EXPECT_THAT(Dron::LinePoints(start, path),
                ElementsAre(start, lifted(path[1]), lifted(path[2])));
  }
  {
    // A stretch of 400 square units ends the line after the first 200 of them: about 14 units.
    const std::vector<Vector3> path{{0, 0, 0}, {20, 0, 0}};
    const std::vector<Vector3> line = Dron::LinePoints(start, path);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_THAT(line[1], tests::IsNear(Vector3(std::sqrt(200.0f), 1, 0), 0.001));
  }
  EXPECT_THAT(Dron::LinePoints(start, {}), ElementsAre(start));
}

TEST_F(DroneTest, ItCirclesANearTargetAndComesBackWhenThePlayerWalksOff) {
  EnterWithDrone();
  const Ref<engine::Node> goal = Thing({10, 0, 0}, 6);  // radius 1.75: in at 7, out at 10.5
  Track(goal);
  // The goal is at x 10, so 18 is 8 away and too far to begin circling, while 16.5 is 6.5 away and
  // within 7. Further down, 20.6 is 10.6 away, just past the 10.5 where circling ends. The gap
  // between the two limits keeps the drone from flipping between states at a single edge.
  MovePlayerTo({18, 0, 0});
  EXPECT_TRUE(IsIn<drone::MoveState>());
  MovePlayerTo({16.5f, 0, 0});
  EXPECT_TRUE(IsIn<drone::MoveAroundTargetState>());
  EXPECT_FALSE(IsLineShown()) << "the line is drawn only beside the player";
  StepSeconds(4);
  ASSERT_TRUE(IsIn<drone::MoveAroundTargetState>()) << player->GetNode().Position().x;
  // It eases after a point that circles at 1.5 sizes, so it runs a little inside that circle.
  for (int quarter = 0; quarter < 4; ++quarter) {
    StepSeconds(0.4);
    const Vector3 offset = dron->GetNode().Position() - goal->Position();
    // The circle's radius is 1.5 * 1.75 = 2.625, so the drone must keep between about 1.97 and
    // 2.675 from the goal, measured without height.
    EXPECT_GT(glm::length(engine::Flat(offset)), 0.75f * 1.5f * 1.75f);
    EXPECT_LT(glm::length(engine::Flat(offset)), 1.5f * 1.75f + 0.05f);
    EXPECT_GT(offset.y, 1.4f);
  }

  MovePlayerTo({20.6f, 0, 0});
  EXPECT_TRUE(IsIn<drone::MoveState>());
  MovePlayerTo({16.5f, 0, 0});
  ASSERT_TRUE(IsIn<drone::MoveAroundTargetState>());
  EventBus::RaiseEvent(&ITrakerHandler::OnHide);
  Step();
  EXPECT_TRUE(IsIn<drone::MoveState>());
}

TEST_F(DroneTest, AStillPlayerSetsItWanderingAndAStepBringsItBack) {
  EnterWithDrone();
  Crate(5);
  const Ref<drone::MoveState> move = dron->GetState<drone::MoveState>();
  const float wait = move->TimeRandomToIdleState();
  ASSERT_LE(wait, 45);
  StepSeconds(wait - 1);
  ASSERT_TRUE(IsIn<drone::MoveState>());
  // Held for one step and then cleared; left on, the player would go on moving and the wait below
  // could not run out.
  InputManager::SetJoysticMovement({0, 1});
  Step();
  InputManager::SetJoysticMovement({});
  EXPECT_GT(move->TimeRandomToIdleState(), wait - 1) << "a step draws the wait again";

  // With a crate to visit, the drone may begin either kind of wandering, so both count.
  const auto isWandering = [this] {
    return IsIn<drone::IdleMoveAroundState>() || IsIn<drone::IdleMoveObjectsState>();
  };
  const double before = engine::GameTime();
  ASSERT_TRUE(StepUntil(isWandering, 46));
  // Only one second of the first wait was left before the step. Without a new draw the wandering
  // would begin after about that second, not after 24.9 or more.
  EXPECT_GE(engine::GameTime() - before, 24.9);
  InputManager::SetJoysticMovement({0, 1});
  Step(2);
  InputManager::SetJoysticMovement({});
  EXPECT_TRUE(IsIn<drone::MoveState>());
}

TEST_F(DroneTest, VisitingObjectsItHoversAboveEachAndLeavesWhenOneIsGone) {
  EnterWithDrone();
  Crate(6);
  // The crate must be the one object in the place, so that the drone has nothing else to visit and
  // the measurements below refer to it.
  ASSERT_EQ(objects::InteractiveObject::All().size(), 1u);
  dron->ChangeState<drone::IdleMoveObjectsState>();
  const Ref<drone::IdleMoveObjectsState> visiting = dron->GetState<drone::IdleMoveObjectsState>();
  ASSERT_TRUE(visiting->Visited());
  const Vector3 use = visiting->Visited()->PointMove();
  StepSeconds(3);
  ASSERT_TRUE(IsIn<drone::IdleMoveObjectsState>());
  const float above = dron->GetNode().Position().y - use.y;
  EXPECT_GE(above, 0.4f);
  EXPECT_LE(above, 2.6f);
  EXPECT_LT(glm::distance(engine::Flat(dron->GetNode().Position()), engine::Flat(use)), 1.6f);

  visiting->Visited()->GetNode().Destroy();
  Step(2);
  EXPECT_TRUE(IsIn<drone::MoveState>());
}

TEST_F(DroneTest, TheGardenHoldsItAtThePointUntilTheScreenCloses) {
  EnterWithDrone();
  const Vector3 point{4, 3, 4};
  EventBus::RaiseEvent(&IDronHandler::StartGardenState, point);
  StepSeconds(3);
  EXPECT_TRUE(IsIn<drone::GardenState>());
  const Vector3 at = dron->GetNode().Position();
  EXPECT_NEAR(glm::distance(engine::Flat(at), engine::Flat(point)), 0, 0.05);
  // It floats between the point's height and about 0.5 above it; the remaining 0.05 at either end
  // is tolerance.
  EXPECT_GE(at.y, point.y - 0.05f);
  EXPECT_LE(at.y, point.y + 0.55f);

  // A second start while it is already in the garden state sends it on to the new point.
  EventBus::RaiseEvent(&IDronHandler::StartGardenState, Vector3(-4, 3, 0));
  StepSeconds(3);
  EXPECT_NEAR(dron->GetNode().Position().x, -4, 0.05);

  EventBus::RaiseEvent(&IDronHandler::StopGardenState);
  EXPECT_TRUE(IsIn<drone::MoveState>());
}

TEST_F(DroneTest, AConversationHoldsItStillAndItsEndSavesOnce) {
  AddQuestsManager();
  EnterWithDrone();
  EventBus::RaiseEvent(&IDronHandler::StartBuildContainer);
  EXPECT_EQ(Talking(), "Dron");
  EXPECT_TRUE(dialogue.Variable("DronBuildContainer").AsBool());
  EXPECT_TRUE(IsIn<drone::IdleState>());
  EXPECT_TRUE(dron->IsDialogue());

  // A second request while it talks starts nothing and changes nothing.
  EventBus::RaiseEvent(&IDronHandler::StartCheckNatureStatus);
  EXPECT_EQ(Talking(), "Dron");
  EXPECT_TRUE(IsIn<drone::IdleState>());

  dialogue.Conversation().End();
  EXPECT_TRUE(IsIn<drone::MoveState>());
  EXPECT_FALSE(dron->IsDialogue());
  // The variable set when the conversation began is part of what its end saves.
  EXPECT_THAT(session::SaveManager::GetData().Quests().Value(), HasSubstr("DronBuildContainer"));
  // The nature check asked for meanwhile is made at the end of the conversation that ran.
  EXPECT_FALSE(dron->IsNeedCalculateNature());
  // Three, one for each kind of cleaner, as none stands in the place.
  EXPECT_EQ(Log().Names(QuestState::Active).size(), 3u);

  EventBus::RaiseEvent(&IDronHandler::StartBuildContainer);
  dialogue.Conversation().End();
  EXPECT_EQ(Log().Names(QuestState::Active).size(), 3u) << "no check was asked for this time";
}

class NatureQuestsTest : public DroneTest {
 protected:
  /// The generated quests, oldest first, each with what it asks for.
  static std::vector<std::string> Quests() {
    std::vector<std::string> names = Log().Names(QuestState::Active);
    // Compared as numbers, since as text "10" would come before "9" and the oldest quest would no
    // longer be first.
    std::ranges::sort(names, {}, [](const std::string& name) { return std::stoi(name); });
    return names;
  }
  static core::QuestDataJSON RecordOf(const std::string& name) {
    return quests::QuestData::Parse(Log().Field(name, "Data JSON").AsString());
  }
  /// Puts a world object of that component and kind into the place.
  static void Put(std::string_view type, std::string_view kind, std::string_view globalID,
                  std::string_view extra = "") {
    // The asset is named after globalID so that things do not replace one another. The extra text
    // goes inside the component, right after its global ID, and therefore has to begin with a
    // comma.
    const std::string name = fmt::format("thing_{}", globalID);
    Add(name, fmt::format(R"("name": "{}", "components": [
        {{"$type": "{}", "data": "{}", "globalID": "{}"{}}},
        {{"$type": "BoxCollider", "isTrigger": true}}])",
                          globalID, type, kind, globalID, extra));
    engine::LoadAsset<engine::Node>(name)->Instantiate();
  }
  void AskDrone() {
    EventBus::RaiseEvent(&IDronHandler::StartCheckNatureStatus);
    EXPECT_EQ(Talking(), "DronNature");
    // A conversation left open would keep the drone from starting another, and the quests are read
    // once it is over.
    dialogue.Conversation().End();
  }
};

TEST_F(NatureQuestsTest, WithNothingInThePlaceItAsksForEachKindOfCleanerInTurn) {
  AddQuestsManager();
  EnterWithDrone();
  AskDrone();
  EXPECT_FALSE(dron->IsNeedCalculateNature());
  const std::vector<std::string> quests = Quests();
  ASSERT_EQ(quests.size(), 3u);
  const Ref<core::AllObjectData> kinds = core::ItemManager::GetAllObjectData();
  // The order matters: water, soil, air. A quest after the first names the one before it in
  // LastQuest, which is what links them into a chain.
  const int wanted[] = {kinds->WaterClearBuild()->ID(), kinds->GroundClearBuild()->ID(),
                        kinds->AirClearBuild()->ID()};
  std::string last;
  for (int i = 0; i < 3; ++i) {
    const core::QuestDataJSON data = RecordOf(quests[i]);
    EXPECT_EQ(data.QuestType, core::QuestType::Build);
    EXPECT_THAT(data.BuildsID, ElementsAre(wanted[i]));
    if (i > 0) EXPECT_EQ(data.LastQuest, last);
    last = quests[i];
  }
}

TEST_F(NatureQuestsTest, OnePassChainsTheFuelTheDirtTheIdleCleanerTheSiteAndTheMissingKind) {
  AddQuestsManager();
  // A water cleaner burning wood, which smokes the air that nothing cleans, and one gone cold.
  core::LocationObject burning = Record("BUILD_PLAYER_0", 17);
  // The wood goes into the record before AddObject(), and the record is added before
  // EnterWithDrone() creates the cleaner with the same global ID.
  burning.Inventory = {Stack("wood", 3)};
  Locations().AddObject(burning, kPlace);
  Locations().AddObject(Record("BUILD_PLAYER_1", 17), kPlace);
  EnterWithDrone(R"({"components": [{"$type": "InteractiveClearBuild",
      "data": "objects/water_cleaner", "globalID": "BUILD_PLAYER_0"}]},
      {"components": [{"$type": "InteractiveClearBuild",
      "data": "objects/water_cleaner", "globalID": "BUILD_PLAYER_1"}]})");
  // Six heaps, by how much each pollutes; the one that has stopped polluting is left.
  const float pollutes[] = {1, 6, 3, 5, 2, 4, 9};
  for (int i = 0; i < 7; ++i) {
    // Each heap gets a kind of its own, with ids 710 to 716, because pollutionGround belongs to
    // the kind and not to the placed object.
    Add(fmt::format("objects/heap_{}", i),
        fmt::format(R"("$type": "ObjectData", "id": {}, "nameBuild": "", "pollutionGround": {})",
                    710 + i, pollutes[i]));
    Put("InteractiveDirt", fmt::format("objects/heap_{}", i), fmt::format("TRASH_{}", i),
        i == 6 ? R"(, "isStopPollution": true)" : "");
  }
  // The soil cleaner is on its way.
  Put("FoundationObject", "objects/soil_cleaner", "BUILD_PLAYER_2");
  Step(2);

  AskDrone();
  const std::vector<std::string> quests = Quests();
  ASSERT_EQ(quests.size(), 5u) << testing::PrintToString(quests);
  const auto record = [&](int i) { return RecordOf(quests[i]); };

  EXPECT_EQ(record(0).QuestType, core::QuestType::RemoveItemFromBuild);
  EXPECT_THAT(record(0).BuildsGlobalID, ElementsAre("BUILD_PLAYER_0"));
  EXPECT_EQ(record(0).Items.at(0).ID(), Stack("wood").ID());

  EXPECT_EQ(record(1).QuestType, core::QuestType::Destruction);
  // Strongest first: TRASH_1 pollutes by 6, TRASH_3 by 5, TRASH_5 by 4 and TRASH_2 by 3. The quest
  // stops at four heaps, which leaves out TRASH_4 with 2 and TRASH_0 with 1. TRASH_6 would lead
  // with 9, but it has stopped polluting.
  EXPECT_THAT(record(1).DestructionsGlobalID,
              ElementsAre("TRASH_1", "TRASH_3", "TRASH_5", "TRASH_2"));

  EXPECT_EQ(record(2).QuestType, core::QuestType::Interact);
  EXPECT_THAT(record(2).BuildsGlobalID, ElementsAre("BUILD_PLAYER_1"));

  // Soil gets a quest for the site that already stands and not one to build a cleaner, which
  // leaves air as the only kind still missing for the last quest.
  EXPECT_EQ(record(3).QuestType, core::QuestType::Foundation);
  EXPECT_THAT(record(3).BuildsGlobalID, ElementsAre("BUILD_PLAYER_2"));

  EXPECT_EQ(record(4).QuestType, core::QuestType::Build);
  EXPECT_THAT(record(4).BuildsID,
              ElementsAre(core::ItemManager::GetAllObjectData()->AirClearBuild()->ID()));

  for (int i = 1; i < 5; ++i) EXPECT_EQ(record(i).LastQuest, quests[i - 1]) << quests[i];
}

TEST_F(NatureQuestsTest, TheWaterQuestAsksFourUnitsForEachDryGarden) {
  AddQuestsManager();
  EnterWithDrone();
  EventBus::RaiseEvent(&IDronHandler::StartFindWater);
  EXPECT_EQ(Talking(), "DronGardenWater");
  EXPECT_FALSE(dron->IsNeedCalculateNature());
  // Read while the conversation is still open, as this quest does not wait for its end. It is made
  // even without a garden in the place, with one item entry whose count is 0.
  const std::vector<std::string> quests = Quests();
  ASSERT_EQ(quests.size(), 1u);
  const core::QuestDataJSON data = RecordOf(quests[0]);
  EXPECT_EQ(data.QuestType, core::QuestType::FindItem);
  ASSERT_EQ(data.Items.size(), 1u);
  EXPECT_EQ(data.Items[0].Count(), 0) << "no garden is dry";
}

}  // namespace
}  // namespace player
