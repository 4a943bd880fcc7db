/*
 * Checks the clock component, which keeps the server's time and the faster time of the game, and
 * the two game-time types that wind forwards and back. The clock tests set a known server time and
 * step the world, while the others need no world and compare the printed form.
 */
#include "game/core/time/time_tick.h"
#include "tests/support/world_test.h"

namespace core {
namespace {

using TimeTickTest = tests::WorldTest;

const engine::DateTime kServerTime = *engine::DateTime::From(2024, 5, 17, 13, 45, 9);

TEST_F(TimeTickTest, AddsWholeSecondsAndDropsTheRest) {
  Spawn(R"({"components": [{"$type": "TimeTick"}]})");
  EXPECT_EQ(TimeTick::GetTimeGame().ToString(), "13:00:00");
  TimeTick::Instance()->SetTime({6, 0, 0}, kServerTime);

  // Eleven such frames make a second, with 0.045 s left over each time.
  for (int frame = 0; frame < 1100; ++frame) world.Step(0.095);
  // The 1100 frames last 104.5 s, but each group of 11 counts as one second, which makes 100. The
  // game's time keeps the fractions: 104.5 s at 12 game seconds each is 1254 s, or 20:54.
  EXPECT_EQ(TimeTick::Now(), kServerTime.AddSeconds(100));
  EXPECT_EQ(TimeTick::GetTimeGame().ToString(), "06:20:54");
}

TEST_F(TimeTickTest, TheServersTimeOutlivesTheSceneAndALaterClock) {
  constexpr auto kScene = R"({"children": [{"components": [{"$type": "TimeTick"}]}]})";
  world.ChangeScene("First", Template(kScene));
  Step();
  TimeTick::Instance()->SetTime({}, kServerTime);
  world.ChangeScene("Second", Template(kScene));
  Step(3);

  EXPECT_EQ(TimeTick::Now(), kServerTime);
  EXPECT_EQ(engine::FindComponents<TimeTick>(engine::Search::All).size(), 1u);
}

TEST(TimeGameTest, WrapsAtMidnightAndMirrorsWhenWoundBack) {
  TimeGame late(23, 59, 50);
  late.Tick(20);
  EXPECT_EQ(late.ToString(), "00:00:10");

  TimeGame morning(10, 0, 0);
  morning.InverseTick(5);
  // Plain subtraction would give 09:59:55. The minutes and seconds appear as what they lack to 60,
  // so 59 becomes 1 and 55 becomes 5.
  EXPECT_EQ(morning.ToString(), "09:01:05");
}

TEST(GlobalLongTimeGameTest, RunsThroughMonthsAndYears) {
  GlobalLongTimeGame forward;
  forward.Tick(32);
  EXPECT_EQ(forward.ToString(), "0/2/0");
  // Eleven months of 29 ticks lead from 0/2/0 to the first month of the next year, and 3 more
  // ticks to its day 3.
  forward.Tick(29 * 11 + 3);
  EXPECT_EQ(forward.ToString(), "1/1/3");

  GlobalLongTimeGame backward;
  backward.InverseTick(5);
  EXPECT_EQ(backward.ToString(), "-1/2/5");
}

}  // namespace
}  // namespace core
