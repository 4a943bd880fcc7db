/*
 * Checks that an ecology value is cut, not rounded, to a whole percent, and that a huge value
 * stops at the largest 32-bit integer.
 */
#include "game/ui/menus/quest_log/player_leaderboard_view.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(PlayerLeaderboardView, EcologyShowsTheWholePercent) {
  const std::pair<float, std::string> cases[] = {
      {87.9f, "87%"}, {-0.5f, "0%"}, {100, "100%"}, {0.99f, "0%"}, {1e20f, "2147483647%"}};
  for (const auto& [ecology, shown] : cases) {
    EXPECT_EQ(PlayerLeaderboardView::EcologyText(ecology), shown) << ecology;
  }
}

}  // namespace
}  // namespace ui
