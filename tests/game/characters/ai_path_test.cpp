/*
 * Checks how a route is cut down to the points worth walking: a finish in sight leaves just the
 * two ends, while a wall across the way brings the merging and the test for bends into play.
 */
#include "game/characters/movement/ai_path.h"

#include "tests/support/physics_test.h"

namespace characters {
namespace {

using AIPathTest = tests::PhysicsTest;
using Points = AIPath::Points;
using engine::Vector3;

// Two legs of 5 units, the second turned by `degrees` from the first.
Points BendOf(float degrees) {
  return {{0, 0, 0}, {0, 0, 5}, Vector3(0, 0, 5) + engine::Euler(0, degrees, 0) * Vector3(0, 0, 5)};
}

TEST_F(AIPathTest, WithoutAMeshTheWayIsStraight) {
  EXPECT_EQ(AIPath::GetPath({1, 2, 3}, {4, 5, 6}), (Points{{1, 2, 3}, {4, 5, 6}}));
}

TEST_F(AIPathTest, ThinningMergesNeighboursAndDropsSlightBends) {
  Box("Wall", {0, 0, 1}, {10, 10, 0.2f});
  const auto thinned = [](Points path) { return AIPath::GetPathNormolized({}, std::move(path)); };

  EXPECT_EQ(thinned({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}),
            (Points{{0, 0, 0}, {0, 0, 1.75}}));
  // 19 degrees is dropped and 21 kept, so the limit lies between.
  EXPECT_EQ(thinned(BendOf(19)).size(), 2);
  EXPECT_EQ(thinned(BendOf(21)), BendOf(21));
  EXPECT_EQ(thinned({}), Points());
}

TEST_F(AIPathTest, AFinishInSightNeedsNoCorners) {
  EXPECT_EQ(AIPath::GetPathNormolized({}, BendOf(90)).size(), 2);
  EXPECT_EQ(AIPath::GetPathNormolized({}, {{1, 0, 0}}), (Points{{1, 0, 0}, {1, 0, 0}}));
}

}  // namespace
}  // namespace characters
