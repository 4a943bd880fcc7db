/*
 * Walks agents over freshly baked meshes and watches where they go, how they stop and how much
 * room they leave to others. A test builds its ground first, then bakes it, and then places its
 * agents, which move as the world is stepped. Most checks compare positions with a small
 * tolerance; where something must not move at all, they ask for exact equality.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_bystander.h"
#include "engine/navigation/nav_obstacle.h"
#include "tests/tools/content/navigation/navigation_test.h"

namespace content {
namespace {

using engine::NavAgent;
using engine::Ref;
using engine::Vector3;
using tests::IsNear;

class NavAgentTest : public NavigationTest {
 protected:
  // The radius is set here because the distances expected below are worked out from it.
  static Ref<NavAgent> Walker(Vector3 feet) {
    const auto agent = Place<NavAgent>("Walker", feet);
    agent->SetRadius(0.35f);
    return agent;
  }

  // Still means that no agent has a path left. An agent halted by SetIsStopped keeps its path, so
  // this cannot be used to wait for a halt.
  bool StepUntilStill(const std::vector<Ref<NavAgent>>& agents, double seconds = 30) {
    return StepUntil(
        [&] { return std::ranges::none_of(agents, [](auto& agent) { return agent->HasPath(); }); },
        seconds);
  }

  // Measures between the centres and ignores height, so two agents touch when the gap equals the
  // sum of their radii.
  static float Gap(const Ref<NavAgent>& a, const Ref<NavAgent>& b) {
    return glm::length(engine::Flat(a->GetNode().Position() - b->GetNode().Position()));
  }
};

TEST_F(NavAgentTest, ReadsItsDestinationBackOnTheMeshAndComesThereOnHills) {
  Terrain(96);
  Bake();
  const Vector3 start(-20, GroundBelow({-20, 0, 5}), 5);
  const auto agent = Walker(start + engine::kUp * 0.3f);
  Step();
  EXPECT_TRUE(agent->IsOnNavMesh());
  EXPECT_THAT(agent->GetNode().Position(), IsNear(start, 0.1f)) << "it steps onto the ground";

  const Vector3 finish(18, GroundBelow({18, 0, -12}), -12);
  // The order is given 2 units above the ground, yet the destination reads back as the point on
  // the mesh below.
  ASSERT_TRUE(agent->SetDestination(finish + engine::kUp * 2.0f));
  EXPECT_THAT(agent->Destination(), IsNear(finish, 0.1f));

  // Gives the agent time to turn and to reach its full speed before both are compared.
  Step(30);
  const Vector3 heading = agent->GetNode().Forward();
  EXPECT_GT(glm::dot(engine::Normalized(engine::Flat(agent->Velocity())), heading), 0.95f)
      << "it faces the way that it walks";
  EXPECT_NEAR(glm::length(agent->Velocity()), agent->Speed(), 0.05f);

  // The way is about 42 units long, hence more time than the default 30 seconds.
  ASSERT_TRUE(StepUntilStill({agent}, 60));
  const Vector3 feet = agent->GetNode().Position();
  EXPECT_THAT(feet, IsNear(finish, 0.1f));
  EXPECT_NEAR(feet.y, GroundBelow(feet), 0.1f);
  EXPECT_EQ(agent->Velocity(), Vector3());
}

TEST_F(NavAgentTest, GoesAsFarAsTheMeshLeadsWithoutForgettingWhere) {
  Floor(30);
  Bake();
  // The quarter turn lays the box's 40 units along z, right across the floor of 30, and leaves it
  // 1 unit thick along x. Its near face is at x = -0.5, and with the clearance kept by the mesh
  // the agent ends at about -0.9. The destination stays beyond the barrier all the same.
  Spawn(R"({"rotation": [0, 90, 0],
            "components": [{"$type": "NavObstacle", "shape": "Box", "size": [40, 2, 1]}]})");
  const auto agent = Walker({-8, 0, 2});
  agent->SetDestination({8, 0.5f, 2});
  EXPECT_THAT(agent->Destination(), IsNear(Vector3(8, 0, 2), 0.01f));

  ASSERT_TRUE(StepUntilStill({agent}));
  EXPECT_THAT(agent->GetNode().Position(), IsNear(Vector3(-0.9f, 0, 2), 0.3f));
  EXPECT_THAT(agent->Destination(), IsNear(Vector3(8, 0, 2), 0.01f));
}

TEST_F(NavAgentTest, AStopHaltsItAndKeepsTheOrder) {
  Floor(30);
  Bake();
  const auto agent = Walker({-8, 0, 0});
  agent->SetDestination({8, 0, 0});
  StepSeconds(1);
  agent->SetIsStopped(true);
  // One step after the order the agent must still be moving; a second later it must stand exactly
  // still.
  Step();
  EXPECT_GT(glm::length(agent->Velocity()), 0) << "it slows down";
  StepSeconds(1);
  const Vector3 halt = agent->GetNode().Position();
  StepSeconds(1);
  EXPECT_EQ(agent->GetNode().Position(), halt);
  EXPECT_EQ(agent->Velocity(), Vector3());
  EXPECT_TRUE(agent->HasPath());
  EXPECT_THAT(agent->Destination(), IsNear(Vector3(8, 0, 0), 0.01f));

  agent->SetIsStopped(false);
  ASSERT_TRUE(StepUntilStill({agent}));
  EXPECT_THAT(agent->GetNode().Position(), IsNear(Vector3(8, 0, 0), 0.05f));
}

TEST_F(NavAgentTest, IsSeatedAfreshWhenMovedOrSwitchedOn) {
  Floor(30);
  Bake();
  const auto agent = Walker({-8, 0, 0});
  agent->SetDestination({8, 0, 0});
  Step(10);

  // Moving the node by hand does not cancel the order, so the agent finds its way from the new
  // place.
  agent->GetNode().SetPosition({0, 0, 10});
  ASSERT_TRUE(StepUntilStill({agent}));
  EXPECT_THAT(agent->GetNode().Position(), IsNear(Vector3(8, 0, 0), 0.05f))
      << "it walks on from where it was put";

  // The floor ends at x = 15, so the agent is now 25 units away from it. A destination given here
  // must not make it move.
  agent->GetNode().SetPosition({40, 0, 0});
  EXPECT_FALSE(agent->IsOnNavMesh()) << "far from the mesh";
  agent->SetDestination({0, 0, 0});
  Step(30);
  EXPECT_EQ(agent->GetNode().Position(), Vector3(40, 0, 0));

  // The move happens while the agent is off, so it is switching on that seats it: it drops from
  // 0.4 to the floor and takes its own position as its destination.
  agent->SetEnabled(false);
  agent->GetNode().SetPosition({3, 0.4f, 3});
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->IsOnNavMesh());
  EXPECT_THAT(agent->GetNode().Position(), IsNear(Vector3(3, 0, 3), 0.01f));
  EXPECT_EQ(agent->Destination(), agent->GetNode().Position()) << "switching on forgets it";
  Step(30);
  EXPECT_THAT(agent->GetNode().Position(), IsNear(Vector3(3, 0, 3), 0.01f));
}

TEST_F(NavAgentTest, OthersAreWalkedRoundAndNeverThrough) {
  // A corridor with room for two abreast, and someone standing in it.
  Floor(40);
  // The inner faces of the walls are at z = 1.4 and z = -1.4, half a wall's thickness in from
  // their centres.
  Box("North", {0, 1, 1.6f}, {30, 2, 0.4f});
  Box("South", {0, 1, -1.6f}, {30, 2, 0.4f});
  Bake();
  const auto east = Walker({-10, 0, 0});
  // Starts 0.1 off the line, so the two do not meet exactly head on.
  const auto west = Walker({10, 0, 0.1f});
  // This is an agent too, but it gets no destination and does not count towards the end of the
  // walk.
  const auto bystander = Walker({4, 0, -0.6f});
  east->SetDestination({10, 0, 0});
  west->SetDestination({-10, 0, 0});

  float closest = 10;
  float widest = 0;
  // The condition also takes the measurements, so they cover the whole walk and not just its end.
  ASSERT_TRUE(StepUntil([&] {
    for (const auto& [a, b] : {std::pair(east, west), {east, bystander}, {west, bystander}}) {
      closest = std::min(closest, Gap(a, b));
    }
    for (const auto& agent : {east, west}) {
      widest = std::max(widest, std::abs(agent->GetNode().Position().z));
    }
    return !east->HasPath() && !west->HasPath();
  }));
  // Two radii of 0.35 make 0.7, less a slack of 0.02.
  EXPECT_GE(closest, 0.7f - 0.02f);
  // The centre of an agent has to stay its radius away from the wall's face, so at most 1.05 from
  // the middle.
  EXPECT_LE(widest, 1.4f - 0.35f) << "nobody walks into a wall";
  EXPECT_THAT(east->GetNode().Position(), IsNear(Vector3(10, 0, 0), 0.1f));
  EXPECT_THAT(west->GetNode().Position(), IsNear(Vector3(-10, 0, 0), 0.1f));
}

TEST_F(NavAgentTest, BystandersAreWalkedRoundWithoutBeingPushed) {
  // One stands in the way, and another walks across it, steered by nobody but itself.
  Floor(40);
  Bake();
  const auto standing = Place<engine::NavBystander>("Standing", {0, 0, 0});
  // At 2 units a second it takes 2 seconds from z = -4 to the agent's line at z = 0.
  const auto crossing = Place<engine::NavBystander>("Crossing", {4, 0, -4});
  const auto agent = Walker({-10, 0, 0.05f});
  agent->SetDestination({10, 0, 0});

  float closest = 10;
  ASSERT_TRUE(StepUntil([&] {
    const Vector3 feet = agent->GetNode().Position();
    // Two units a second northwards, straight through the agent's way.
    crossing->GetNode().SetPosition(crossing->GetNode().Position() +
                                    Vector3(0, 0, 2 * engine::DeltaTime()));
    for (const auto& bystander : {standing, crossing}) {
      closest =
          std::min(closest, glm::length(engine::Flat(bystander->GetNode().Position() - feet)));
    }
    return !agent->HasPath();
  }));
  // The agent's radius of 0.35 and 0.3 for the bystander, less the slack, come to 0.63.
  EXPECT_GE(closest, 0.35f + 0.3f - 0.02f) << "it walks through a bystander";
  // Compared exactly, since even a slight push would shift it.
  EXPECT_EQ(standing->GetNode().Position(), Vector3());
  EXPECT_THAT(agent->GetNode().Position(), IsNear(Vector3(10, 0, 0), 0.1f));
}

}  // namespace
}  // namespace content
