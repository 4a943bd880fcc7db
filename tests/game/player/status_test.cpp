/*
 * Checks the player's energy against a clock that the test moves: regeneration, timed food buffs
 * and a raised maximum. `EnergyAfter` moves the clock first and then steps frames, because the
 * game sees the new time when it updates.
 */
#include "game/core/time/time_tick.h"
#include "tests/game/player/player_test.h"

namespace player {
namespace {

class PlayerStatusTest : public tests::PlayerTest {
 protected:
  static constexpr int kFood = 22;

  float EnergyAfter(double seconds) {
    PassSeconds(seconds);
    Step(2);
    return energy.Value();
  }

  core::StatusValue& energy = Status().Energy();
};

// The start of -5 counts as 0, and a point comes every 5 seconds. Of the first 7 seconds 2 are
// dropped, but the next 4 are kept: with 96 more they make 100, so 20 points and 21 in total.
TEST_F(PlayerStatusTest, EnergyComesBackInWholeStepsUpToTheMaximum) {
  energy.SetValue(-5);
  EXPECT_EQ(EnergyAfter(7), 1);
  EXPECT_EQ(EnergyAfter(4), 1) << "the two seconds over do not count";
  EXPECT_EQ(EnergyAfter(96), 21);
  EXPECT_EQ(EnergyAfter(3600), 100);

  // A reward may pass the maximum, and regeneration does not pull it back.
  PlayerManager::Instance()->ShowReward({}, 30);
  EXPECT_EQ(EnergyAfter(60), 130);
}

TEST_F(PlayerStatusTest, FoodPaysOutEachSecondAndEnds) {
  energy.SetValue(0);
  energy.AddDebuff(core::AddValueBuff(kFood, 30, 3, core::TimeTick::Now()));
  for (const float expected : {10, 20, 30, 30}) {
    EXPECT_EQ(EnergyAfter(0), expected);
    PassSeconds(1);
  }
  EXPECT_TRUE(energy.AllBuffs().empty());
}

TEST_F(PlayerStatusTest, ARaisedMaximumDropsAgainAndLeavesTheEnergy) {
  energy.AddDebuff(core::AddMaxValueBuff(kFood, 20, 600, core::TimeTick::Now()));
  EXPECT_EQ(EnergyAfter(599), 120);
  EXPECT_EQ(EnergyAfter(1), 120);
  EXPECT_EQ(energy.MaxValue(), 100);
}

TEST_F(PlayerStatusTest, FoodThatPaysNothingIsReportedAndDropped) {
  energy.AddDebuff(core::AddValueBuff(kFood, 3, 10, core::TimeTick::Now()));
  Step(3);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Food 22 not configured correctly",
                                                     "Food 22 not configured correctly"));
  EXPECT_TRUE(energy.AllBuffs().empty());
}

}  // namespace
}  // namespace player
