/*
 * Checks the engine's value types purely by the results they give back: rotations against the
 * world's axes, number conversions at the limits of int, seeded random draws and calendar time.
 * The tests share no fixture, so they can run in any order. The random test sets its own seed
 * before each draw it compares.
 */
#include "engine/base/values/math.h"

#include <limits>

#include "engine/base/values/date_time.h"
#include "engine/base/values/random.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using tests::IsNear;

TEST(Rotation, TurnsTheWayTheWorldIsLaidOut) {
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5));
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp, 1e-5));
  EXPECT_THAT(Euler(0, 0, 90) * kRight, IsNear(kUp, 1e-5));
  // Roll takes +X to +Y, pitch that to +Z, and yaw that to +X.
  EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-5));
}

TEST(Rotation, EulerAnglesReadBackWithinOneTurn) {
  // Each angle comes back within one turn: -30 reads as 330, -90 as 270 and 400 as 40.
  EXPECT_THAT(EulerAngles(Euler(-30, -90, 400)), IsNear(Vector3(330, 270, 40), 1e-3));
  EXPECT_THAT(EulerAngles(Euler(0, 180, 0)), IsNear(Vector3(0, 180, 0), 1e-3));
  // Compared exactly, because a tiny negative angle wrapped by adding a turn would read as about
  // 360.
  EXPECT_EQ(EulerAngles(Euler(0, -1e-6f, 0)), Vector3());
  // At a pitch of 90 or -90, yaw and roll turn about the same axis, so many triples describe one
  // rotation. The check therefore compares rotations, not angles.
  for (const Vector3& angles : {Vector3(90, 30, 10), Vector3(-90, 200, 45), Vector3(135, 5, 300)}) {
    EXPECT_LT(Angle(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.01f);
  }
}

TEST(Rotation, SurvivesZeroAndParallelVectors) {
  EXPECT_EQ(LookRotation({}), Quaternion());
  for (const Vector3& direction : {kUp, -kUp, -kForward, Normalized(Vector3(1, 2, 3))}) {
    EXPECT_THAT(LookRotation(direction) * kForward, IsNear(direction, 1e-5));
    // Both arguments are parallel here, so they leave the sideways axis open; forward must still
    // come out right.
    EXPECT_THAT(LookRotation(direction, direction) * kForward, IsNear(direction, 1e-5));
    EXPECT_THAT(FromToRotation(kUp, direction) * kUp, IsNear(direction, 1e-5));
  }
}

TEST(Numbers, ConversionsAreDefinedForEveryFloat) {
  EXPECT_EQ(ToInt(std::nan("")), 0);
  EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
  EXPECT_EQ(FloorToInt(-INFINITY), std::numeric_limits<int>::min());
  // The half goes down to 2, where std::round would give 3.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(SaturatedSum(std::numeric_limits<int>::max(), 5), std::numeric_limits<int>::max());
  // The difference goes the short way across the full turn: 0.1 up, not 359.9 down.
  EXPECT_NEAR(DeltaAngle(359.9f, 0), 0.1f, 1e-3);
}

TEST(Random, FollowsItsSeedAndLeavesOutTheUpperBound) {
  const auto draw = [] {
    SeedRandom(7);
    std::vector<int> numbers(200);
    // With 200 draws from three values, missing one of them is practically impossible, so the set
    // check below is stable.
    for (int& number : numbers) number = RandomRange(-1, 2);
    return numbers;
  };
  const std::vector<int> numbers = draw();
  EXPECT_EQ(numbers, draw());
  EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{-1, 0, 1}));
  EXPECT_EQ(RandomRange(4, 4), 4);
}

TEST(DateTime, SpansTheYears1To9999) {
  EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00");
  // Sums beyond either end stop at that end instead of wrapping.
  EXPECT_EQ(DateTime().AddSeconds(-5), DateTime());
  EXPECT_EQ(DateTime().AddSeconds(1e300).ToIso(), "9999-12-31T23:59:59");

  const DateTime leapEve = *DateTime::From(2024, 2, 28, 23, 59, 30);
  EXPECT_EQ(leapEve.AddSeconds(45).ToIso(), "2024-02-29T00:00:15");
  // 2023 whole years hold 738885 days and 28 February lies 58 days into 2024; the time of day is
  // dropped.
  EXPECT_EQ((leapEve - DateTime()).Days(), 738943);
}

TEST(DateTime, ReadsIsoTextAndNothingElse) {
  // The offset is subtracted: 01:30 at +03:00 is 22:30 on the day before, here also in the year
  // before.
  EXPECT_EQ(DateTime::FromIso("2026-01-01T01:30:00.500+03:00"),
            DateTime::From(2025, 12, 31, 22, 30)->AddSeconds(0.5));
  EXPECT_EQ(DateTime::FromIso("2026-01-01T00:00:00Z"), DateTime::From(2026, 1, 1));
  for (const char* text : {"", "2026-02-30T00:00:00", "0000-01-01T00:00:00", "2026-01-01T24:00:00",
                           "2026-01-01", "2026-01-01T00:00:00x"}) {
    EXPECT_FALSE(DateTime::FromIso(text)) << text;
  }
}

}  // namespace
}  // namespace engine
