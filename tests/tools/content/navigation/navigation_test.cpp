/*
 * Asks the navigation queries about meshes baked from simple colliders: paths, nearest points and
 * edges, and straight reaches. The floor and scenery are built before the bake, while obstacles
 * carve the finished mesh and can move or vanish without another bake. Many expected numbers are a
 * collider's face plus the clearance of roughly 0.4 that the mesh keeps from walls and edges.
 */
#include "tests/tools/content/navigation/navigation_test.h"

#include "engine/base/values/random.h"
#include "engine/navigation/nav_obstacle.h"
#include "game/characters/movement/ai_path.h"

namespace content {
namespace {

using namespace engine;
using testing::ElementsAre;
using tests::IsNear;
using Navigation = NavigationTest;

TEST_F(Navigation, AgreesWithRollingGroundAndCrossesItInAStraightLine) {
  Terrain(96);
  Bake();
  const auto anywhere = [] {
    const Vector3 place(RandomRange(-46.0f, 46.0f), 0, RandomRange(-46.0f, 46.0f));
    return place + kUp * GroundBelow(place);
  };
  // Exactly two corners are expected for each random pair: a slope must neither bend the path nor
  // lift the mesh more than 0.1 off the ground.
  for (int trial = 0; trial < 200; ++trial) {
    const Vector3 start = anywhere();
    const Vector3 finish = anywhere();
    ASSERT_THAT(NearestNavPoint(start, 0.1f), testing::Optional(IsNear(start, 0.1f)));
    const NavPath path = FindNavPath(start, finish);
    ASSERT_TRUE(path.isComplete);
    ASSERT_THAT(path.corners, ElementsAre(IsNear(start, 0.1f), IsNear(finish, 0.1f)));
  }
}

TEST_F(Navigation, GoesRoundSceneryButNotRoundTriggersOrBodies) {
  Floor(30);
  Box("House", {0, 4, 0}, {6, 8, 6});
  // The trigger and the chest with a Body both stand on the line z = 10. The path along it has
  // just its two ends, so neither was baked in as scenery.
  Box("Zone", {0, 0, 10}, Vector3(3))->SetTrigger(true);
  Box("Chest", {4, 0, 10}, Vector3(3))->GetNode().Add<Body>();
  Bake();
  EXPECT_EQ(FindNavPath({-8, 0, 10}, {8, 0, 10}).corners.size(), 2u);
  // A straight line would be 16 units. Round the house it is about 5.7 to a corner near (-3.4,
  // 3.4), 6.8 along the wall and 5.7 again.
  EXPECT_NEAR(Length(FindNavPath({-8, 0, 0}, {8, 0, 0})), 18.3f, 0.5f);
  // The walkable floor begins about 3.4 from the middle of the house, just beyond the limit of 3.
  EXPECT_FALSE(NearestNavPoint({}, 3)) << "there is no floor inside a solid";
  EXPECT_THAT(NearestNavEdge({5, 0, 0}).value(), IsNear(Vector3(3.5f, 0, 0), 0.25f));
  // The edge is found from any distance here, whereas the point asked for below is some 10 units
  // away and beyond its limit of 5.
  EXPECT_THAT(NearestNavEdge({500, 0, 0}).value(), IsNear(Vector3(14.6f, 0, 0), 0.25f));
  EXPECT_FALSE(NearestNavPoint({25, 0, 0}, 5));
}

TEST_F(Navigation, AnAIPathBeginsOnTheMeshAndEndsAtItsFinish) {
  using characters::AIPath;
  Floor(30);
  Box("House", {0, 4, 0}, {6, 8, 6});
  Bake();
  // Both ends lie off the floor. The path begins at the mesh's edge near the start, but the finish
  // itself is added as the last point, exactly as given.
  EXPECT_THAT(AIPath::GetPath({-40, 0, 10}, {18, 0, 10}),
              ElementsAre(IsNear(Vector3(-14.6f, 0, 10), 0.3f), IsNear(Vector3(14.6f, 0, 10), 0.3f),
                          Vector3(18, 0, 10)));

  const AIPath::Points round = AIPath::GetSmoothPath({-8, 0.5f, 0}, {8, 0, 0});
  ASSERT_EQ(round.size(), 4u);
  // The path may pass the house on either side, hence the absolute value.
  EXPECT_GT(std::abs(round[1].z), 3) << "a corner of the house";
}

TEST_F(Navigation, ObstaclesCarveMoveAndLeave) {
  Floor(30);
  const auto tree = Place<NavObstacle>("Tree", {});
  tree->SetCapsule(kUp, 1.5f, 2);
  Bake();
  // The capsule's radius of 1.5 and the clearance of 0.4 make 1.9.
  EXPECT_NEAR(glm::length(NearestNavPoint({}, 5).value()), 1.9f, 0.25f);
  EXPECT_GT(FindNavPath({-8, 0, 0}, {8, 0, 0}).corners.size(), 2u);

  // The queries follow at once, with no step or bake between: the old place is free again and the
  // new one is closed.
  tree->GetNode().SetPosition({0, 0, 8});
  EXPECT_EQ(FindNavPath({-8, 0, 0}, {8, 0, 0}).corners.size(), 2u);
  EXPECT_FALSE(NearestNavPoint({0, 0, 8}, 1));
  tree->GetNode().DestroyNow();
  EXPECT_TRUE(NearestNavPoint({0, 0, 8}, 0.1f));
}

TEST_F(Navigation, APathEndsAsNearAsItCanGet) {
  Floor(30);
  const Ref<Node> surface = Bake();
  Spawn(R"({"rotation": [0, 90, 0],
            "components": [{"$type": "NavObstacle", "shape": "Box", "size": [40, 2, 1]}]})");
  const NavPath path = FindNavPath({-8, 0, 2}, {8, 0, 2});
  EXPECT_FALSE(path.isComplete);
  EXPECT_THAT(path.corners,
              ElementsAre(IsNear(Vector3(-8, 0, 2), 0.01f), IsNear(Vector3(-0.9f, 0, 2), 0.25f)));

  // The mesh is in use as long as the node returned by Bake lives. Without it, queries come back
  // empty.
  surface->DestroyNow();
  EXPECT_THAT(FindNavPath({-8, 0, 2}, {-6, 0, 2}).corners, testing::IsEmpty());
  EXPECT_FALSE(NearestNavEdge({}));
}

TEST_F(Navigation, AStraightLineStopsAtAWallThatAPathGoesRound) {
  Floor(30);
  Box("Wall", {0, 1, 0}, {1, 2, 10});
  Bake();
  EXPECT_TRUE(FindNavPath({-8, 0, 2}, {8, 0, 2}).isComplete);
  // The wall covers z from -5 to 5, so the line at z = 2 stops before it and the one at z = 8 goes
  // by.
  EXPECT_THAT(NavStraightReach({-8, 0, 2}, {8, 0, 2}).value(), IsNear(Vector3(-0.9f, 0, 2), 0.25f));
  EXPECT_THAT(NavStraightReach({-8, 0, 8}, {8, 0.5f, 8}).value(), IsNear(Vector3(8, 0, 8), 0.01f))
      << "on the ground at the finish";
  EXPECT_FALSE(NavStraightReach({60, 0, 0}, {8, 0, 0})) << "a start off the floor";
}

TEST_F(Navigation, ReachesAnUpperStoreyByItsRamp) {
  Floor(30);
  // The top of the deck is at 3. The ramp, 6.8 long and tilted by 26.6 degrees, rises about 3 over
  // a run of about 6, so it meets the deck's edge at z = 3.
  Box("Deck", {0, 2.9f, 6}, {6, 0.2f, 6});
  Box("Ramp", {0, 1.4f, 0}, {3, 0.2f, 6.8f})->GetNode().SetRotation(Euler(-26.6f, 0, 0));
  Bake();
  const NavPath path = FindNavPath({0, 0, 6}, {0, 3, 6});
  ASSERT_TRUE(path.isComplete);
  // The start is right below the finish. The way leads to the foot of the ramp near z = -3 and
  // back to z = 6, which is about 18 units even on the plan.
  EXPECT_GT(Length(path), 15);
  EXPECT_THAT(path.corners.back(), IsNear(Vector3(0, 3, 6), 0.01f));
}

}  // namespace
}  // namespace content
