#include "game/characters/robots/trash/trash_robot.h"

#include "engine/animation/animator.h"
#include "engine/dialogue/conversation_trigger.h"
#include "game/characters/robots/trash/trash_states.h"
#include "game/player/animation_hashes.h"
#include "tests/game/objects/factory/trash_robots_test.h"
#include "tools/content/navigation/grid_bake.h"

namespace characters::robots {
namespace {

using engine::Ref;
using engine::Vector3;
using player::AnimationHashes;
using tests::IsNear;

class TrashRobotTest : public tests::TrashRobotsTest {
 protected:
  /// Sends one robot, and waits until it has set off.
  void SendOne() {
    EnterYard();
    Spawner()->StartSpawn(1, true);
    ASSERT_EQ(Robots().size(), 1);
    robot = Robots()[0];
  }

  template <class T>
  bool IsIn() const {
    return robot && static_cast<bool>(robot->CurrentState().As<T>());
  }
  Vector3 Where() const { return robot->GetNode().Position(); }
  float Forward() const {
    return robot->GetComponent<engine::Animator>()->GetFloat(AnimationHashes::kMovementForward);
  }
  void Talk(bool isStarting) const {
    const auto events = robot->GetComponent<engine::ConversationEvents>();
    if (isStarting) {
      events->onConversationStart(nullptr);
    } else {
      events->onConversationEnd(nullptr);
    }
  }

  /// The navigation mesh of the yard as it stands.
  void BakeGround() const {
    auto& assets = engine::GetSystem<engine::Assets>();
    const auto scenery = content::CollectScenery(world.Root(), engine::kAllLayers);
    assets.AddFile("grid", content::BakeNavGrid(scenery, {}).ToBytes());
    assets.AddJson("mesh", R"({"$type": "NavMesh", "file": "grid"})");
    assets.AddJson("surface", R"({"components": [{"$type": "NavMeshSurface", "mesh": "mesh"}]})");
    engine::LoadAsset<engine::Node>("surface")->Instantiate();
  }

  Ref<TrashRobot> robot;
};

TEST_F(TrashRobotTest, OneThatIsNeverSentStandsWhereItWasMade) {
  EnterYard();
  robot = engine::Instantiate(engine::LoadAsset<TrashRobot>("templates/robots/trash_robot"), kStart,
                              engine::Euler({}));
  StepSeconds(2);
  EXPECT_FALSE(robot->CurrentState());
  EXPECT_THAT(Where(), IsNear(kStart, 0.05f));
}

TEST_F(TrashRobotTest, RollsToAPointTipsOnePileThereAndIsGoneWhereItStarted) {
  SendOne();
  ASSERT_TRUE(IsIn<MoveTrashState>());
  const Ref<engine::Node> point = robot->PointMove();
  ASSERT_TRUE(point == Point("Near") || point == Point("Far"));
  EXPECT_FALSE(robot->Trash()) << "sent to any point, it carries no kind chosen beforehand";
  Step(30);
  EXPECT_FLOAT_EQ(Forward(), 1);
  EXPECT_GT(glm::distance(Where(), kStart), 0.5f);

  ASSERT_TRUE(StepUntil([&] { return IsIn<DropTrashState>(); }, 10));
  EXPECT_LE(glm::distance(Where(), point->Position()), 1.05f);
  EXPECT_FLOAT_EQ(Forward(), 0);
  EXPECT_NEAR(Where().y, 0, 0.05f) << "on the ground";

  // The pile falls while the bin is tipped, and a second later it rolls off.
  ASSERT_TRUE(StepUntil([] { return !Piles().empty(); }, 3));
  EXPECT_TRUE(IsIn<DropTrashState>());
  EXPECT_THAT(Piles()[0]->GetNode().Position(), IsNear(point->Position(), 0.01f));
  EXPECT_EQ(std::ranges::count(Spawner()->FreePoints(), point), 0);
  StepSeconds(0.9);
  EXPECT_TRUE(IsIn<DropTrashState>());
  StepSeconds(0.2);
  EXPECT_TRUE(IsIn<MoveToExitState>());

  Vector3 last = Where();
  ASSERT_TRUE(StepUntil(
      [&] {
        if (!robot) return true;
        last = Where();
        return false;
      },
      10));
  EXPECT_LE(glm::distance(last, kStart), 1.05f);
  EXPECT_THAT(Robots(), testing::IsEmpty());
  EXPECT_EQ(Piles().size(), 1) << "one pile for one trip";
}

TEST_F(TrashRobotTest, AConversationHoldsItsWalkButNotItsDrop) {
  SendOne();
  Step(20);
  Talk(true);
  EXPECT_TRUE(robot->IsDialogue());
  Step();
  const Vector3 held = Where();
  StepSeconds(2);
  EXPECT_THAT(Where(), IsNear(held, 0.01f));
  EXPECT_FLOAT_EQ(Forward(), 0);

  Talk(false);
  ASSERT_TRUE(StepUntil([&] { return IsIn<DropTrashState>(); }, 10));
  Talk(true);
  EXPECT_TRUE(StepUntil([&] { return IsIn<MoveToExitState>(); }, 4));
  EXPECT_EQ(Piles().size(), 1);
}

TEST_F(TrashRobotTest, OneWhosePointIsTakenTipsAsNearAsItGetsAndGoesBack) {
  // Something solid stands on "Near", as a pile of an earlier robot that was sent there does.
  EnterYard(R"({"name": "Heap", "position": [26, 0, 0],
      "components": [{"$type": "BoxCollider", "size": [2, 2, 2], "center": [0, 1, 0]}]})");
  const Ref<engine::Node> start = Spawner()->GetNode().Find("Start");
  robot = engine::Instantiate(engine::LoadAsset<TrashRobot>("templates/robots/trash_robot"), kStart,
                              engine::Euler({}));
  robot->ChangeState<MoveTrashState>(MoveTrashTransition(start, Point("Near"), {}));

  ASSERT_TRUE(StepUntil([&] { return IsIn<DropTrashState>(); }, 10));
  EXPECT_LE(glm::distance(Where(), kNear), 2.05f);
  EXPECT_TRUE(StepUntil([&] { return !robot; }, 15)) << "it is back in";
}

TEST_F(TrashRobotTest, OnePushedBehindAContainerFindsAWayFromThere) {
  // A container east of "Near", and a pile by its north-east corner, as in the Works' loading
  // yard, where a robot that dodged another coming the other way was pushed round the container.
  EnterYard(R"({"name": "Container", "position": [27.8, 0, -1.5],
      "components": [{"$type": "BoxCollider", "size": [2.5, 2.6, 6.1], "center": [0, 1.3, 0]}]},
    {"name": "Pile", "position": [28.6, 0, 2.5],
      "components": [{"$type": "CapsuleCollider", "radius": 0.5, "height": 3, "center": [0, 0.6, 0]},
                     {"$type": "NavObstacle", "shape": "Capsule", "radius": 0.5, "height": 2}]})");
  BakeGround();
  const Ref<engine::Node> start = Spawner()->GetNode().Find("Start");
  robot = engine::Instantiate(engine::LoadAsset<TrashRobot>("templates/robots/trash_robot"), kStart,
                              engine::Euler({}));
  robot->ChangeState<MoveTrashState>(MoveTrashTransition(start, Point("Near"), {}));
  Step(30);
  ASSERT_TRUE(IsIn<MoveTrashState>());

  // Pushed in between the corner and the pile, its way straight to the point runs into the corner.
  robot->Mover()->SetEnabled(false);
  robot->GetNode().SetPosition({29.31f, 0, 1.86f});
  robot->Mover()->SetEnabled(true);
  ASSERT_TRUE(StepUntil([&] { return IsIn<DropTrashState>(); }, 15));
  EXPECT_LE(glm::distance(Where(), kNear), 2.05f);
  EXPECT_TRUE(StepUntil([&] { return !robot; }, 15)) << "it is back in";
}

TEST_F(TrashRobotTest, OneThatCutsTheCornerOfAContainerSlidesRoundIt) {
  // It rolls west along the container's south side and then north past it to "Far": once near the
  // corner it makes for "Far", into the container's side, and slides along it, to its left.
  EnterYard(R"({"name": "Container", "position": [22, 0, -0.5],
      "components": [{"$type": "BoxCollider", "size": [2.5, 2.6, 6.1], "center": [0, 1.3, 0]}]})");
  BakeGround();
  robot = engine::Instantiate(engine::LoadAsset<TrashRobot>("templates/robots/trash_robot"),
                              Vector3(21.6f, 0, -4.1f), engine::Euler({}));
  robot->ChangeState<MoveToExitState>(MoveToExitTransition(Point("Far")));
  Vector3 last = Where();
  EXPECT_TRUE(StepUntil(
      [&] {
        if (!robot) return true;
        last = Where();
        return false;
      },
      15));
  EXPECT_LE(glm::distance(last, kFar), 1.05f);
}

TEST_F(TrashRobotTest, TwoThatMeetHeadOnGetByEachOther) {
  // One rolls from the start to "Near" while the other comes the opposite way, on the same line.
  EnterYard();
  const auto make = [](Vector3 at) {
    return engine::Instantiate(engine::LoadAsset<TrashRobot>("templates/robots/trash_robot"), at,
                               engine::Euler({}));
  };
  const Ref<TrashRobot> out = make(kStart);
  const Ref<TrashRobot> back = make(kNear);
  const Ref<engine::Node> start = Spawner()->GetNode().Find("Start");
  out->ChangeState<MoveTrashState>(MoveTrashTransition(start, Point("Near"), {}));
  back->ChangeState<MoveTrashState>(MoveTrashTransition(Point("Near"), start, {}));

  const auto arrived = [](const Ref<TrashRobot>& robot) {
    return static_cast<bool>(robot->CurrentState().As<DropTrashState>());
  };
  EXPECT_TRUE(StepUntil([&] { return arrived(out) && arrived(back); }, 10));
  EXPECT_LE(glm::distance(out->GetNode().Position(), kNear), 1.05f);
  EXPECT_LE(glm::distance(back->GetNode().Position(), kStart), 1.05f);
}

}  // namespace
}  // namespace characters::robots
