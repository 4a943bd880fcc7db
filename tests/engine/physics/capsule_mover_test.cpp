/*
 * Walks a capsule-shaped person through small scenes and checks where the feet end up. Every frame
 * pushes the person along and strongly down at once, so ground contact, steps and slopes are
 * worked out within the same Move. Walk places the person and plays a stretch of time at 60 frames
 * a second, while Stride plays one frame from wherever the person stands. Expected positions
 * follow from the size of the boxes and the capsule's radius of 0.3.
 */
#include "tests/support/physics_test.h"

namespace engine {
namespace {

using tests::IsNear;

class Mover : public tests::PhysicsTest {
 protected:
  /// One frame's move, pushed down at 100 units a second.
  void Stride(Vector3 velocity) { person->Move((velocity - kUp * 100.0f) / 60.0f); }

  // Sets the position directly and then moves frame by frame. The frame count is rounded, since a
  // product such as 0.1 * 60 need not come out whole.
  Vector3 Walk(Vector3 from, Vector3 velocity, float seconds) {
    person->GetNode().SetPosition(from);
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) Stride(velocity);
    return Feet();
  }

  Vector3 Feet() const { return person->GetNode().Position(); }

  Ref<CapsuleMover> person = Person({});
};

TEST_F(Mover, ClimbsLowStepsOnlyAtAnySpeed) {
  Floor();
  for (const float height : {0.05f, 0.2f, 0.3f, 0.35f, 0.6f}) {
    // The box is 40 deep around z = 21, so its front face stands at z = 1.
    const auto step = Box("Step", {0, height / 2, 21}, {20, height, 40});
    for (const float speed : {0.5f, 4.0f, 20.0f}) {
      // Steps up to 0.3 are climbed and the walk covers its 4 units. A higher one stops the
      // capsule a radius short of the face, at 1 - 0.3 = 0.7.
      const Vector3 expected = height <= 0.3f ? Vector3(0, height, 4) : Vector3(0, 0, 0.7f);
      EXPECT_THAT(Walk({}, kForward * speed, 4 / speed), IsNear(expected, 0.02f))
          << height << " at " << speed;
      EXPECT_TRUE(person->IsGrounded());
    }
    // Clears the way for the next height.
    step->SetEnabled(false);
  }
}

TEST_F(Mover, TakesStairsUpAndDownAndPassesALowDoor) {
  Floor();
  for (int step = 1; step <= 6; ++step) {
    // The boxes are centred on y = 0, so only half their height shows: each stair rises 0.25 and
    // the sixth ends at 1.5.
    Box("Step", {0, 0, 11 + step * 0.3f}, {4, step * 0.5f, 20});
  }
  // The underside is at 2.35 - 0.5 = 1.85, just above the walker's head.
  Box("Lintel", {0, 2.35f, 0}, {4, 1, 0.2f});
  EXPECT_THAT(Walk({0, 0, -2}, kForward * 4.0f, 2), IsNear(Vector3(0, 1.5f, 6), 0.1f));
  EXPECT_THAT(Walk(Feet(), kForward * -4.0f, 2), IsNear(Vector3(0, 0, -2), 0.3f));
}

TEST_F(Mover, StandsOnGentleSlopesAndSlipsOffSteepOnes) {
  Floor();
  const Ref<Node> ramp = &Box("Ramp", {}, {20, 0.01f, 40})->GetNode();
  ramp->SetRotation(Euler(-40, 0, 0));
  const Vector3 top = Walk({0, 0, -2}, kForward * 4.0f, 1.5f);
  // The slope costs no pace over the ground: 1.5 seconds at 4 lead from z = -2 to 4.
  EXPECT_THAT(Flat(top), IsNear(Vector3(0, 0, 4), 0.02f));
  EXPECT_EQ(Walk(top, {}, 2), top);

  ramp->SetRotation(Euler(-55, 0, 0));
  EXPECT_LT(Walk({0, 0, -2}, kForward * 4.0f, 2).y, 0.01f);
  // The steep ramp stops the way forward but not the part along its foot, so x still reaches 2 * 2
  // = 4.
  EXPECT_NEAR(Walk({0, 0, -1}, {2, 0, 4}, 2).x, 4, 0.02f);
  EXPECT_LT(Walk({0, 6, 3}, {}, 1).y, 0.01f);
  EXPECT_TRUE(person->IsGrounded());
}

TEST_F(Mover, SlidesPastTheSeamsOfAWallAndRestsInACorner) {
  Floor();
  for (int x = 0; x < 12; ++x) Box("Wall", Vector3(x, 1, 1), {1, 2, 1});
  // The wall's face is at z = 0.5, which leaves the centre at 0.2 while x keeps its full 6 units.
  // Catching on a seam between boxes would cut that short.
  EXPECT_THAT(Walk({}, {3, 0, 3}, 2), IsNear(Vector3(6, 0, 0.2f), 0.02f));

  Box("Slant", {9, 1, 0}, {0.2f, 2, 6})->GetNode().SetRotation(Euler(0, 40, 0));
  const Vector3 corner = Walk(Feet(), {3, 0, 3}, 2);
  for (int frame = 0; frame < 30; ++frame) {
    Stride({3, 0, 3});
    // Pushing on into the corner must not make the person jitter between the two walls.
    EXPECT_THAT(Feet(), IsNear(corner, 0.005f));
  }
  EXPECT_THAT(Walk(corner, {-3, 0, 0}, 1), IsNear(corner - kRight * 3.0f, 0.02f));
}

TEST_F(Mover, KeepsItsPaceAndItsFeetOnRollingGround) {
  Terrain(96);
  for (const Vector3& velocity : {Vector3(5, 0, 0), Vector3(4, 0, 4), Vector3(-1.3f, 0, 4.1f)}) {
    Walk({0, 5, 0}, {}, 0.1f);
    for (int frame = 0; frame < 500; ++frame) {
      const Vector3 before = Feet();
      Stride(velocity);
      ASSERT_THAT(Flat(Feet() - before), IsNear(velocity / 60.0f, 1e-3f));
      // Allows the feet to be from 0 to 0.05 above the ground, but not below it.
      ASSERT_NEAR(Feet().y - GroundBelow(Feet()), 0.025f, 0.025f);
      ASSERT_TRUE(person->IsGrounded());
    }
  }
}

TEST_F(Mover, NeitherTunnelsNorStaysBuried) {
  Terrain(16);
  Box("Pane", {0, 0, 4}, {20, 20, 0.01f});
  person->GetNode().SetPosition({0, 30, 0});
  person->Move(-kUp);
  EXPECT_FALSE(person->IsGrounded());
  // One huge move must still stop at the terrain, and the next at a pane only 0.01 thick.
  person->Move(-kUp * 100.0f);
  person->Move({0, 0, 100});
  person->Move(-kUp * 100.0f);
  EXPECT_THAT(Feet(), IsNear(Vector3(0, GroundBelow({0, 0, 3.7f}), 3.7f), 0.05f));

  for (const float depth : {0.1f, 0.5f}) {
    const Vector3 feet = Walk({0, -depth, 0}, {}, 0.1f);
    EXPECT_NEAR(feet.y, GroundBelow(feet), 0.05f) << depth;
  }
  Box("Building", {0.8f, 0, 0}, {2, 6, 2});
  // The building's near side is at x = -0.2, so the shortest way out leaves the centre a radius
  // beyond it, at -0.5.
  EXPECT_NEAR(Walk({}, {}, 0.1f).x, -0.5f, 0.02f);
}

}  // namespace
}  // namespace engine
