// The calls of the reward pop-ups. A reward waits until the player has finished a puzzle and a
// conversation, so that it is not lost behind them.

#include "engine/scene/routine.h"
#include "game/events/message_handlers.h"
#include "game/puzzles/puzzle_object.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/menus/mail/reward_menu.h"
#include "game/ui/screens/dialogue/dialogue_menu.h"

namespace ui {
namespace {

bool IsPuzzleInUse() {
  const auto stations = objects::InteractiveObject::AllOf<puzzles::PuzzleObject>();
  return std::ranges::any_of(stations, [](const auto& station) { return station->IsUse(); });
}

class RewardHandlers : public MenuHandlers,
                       public events::IRewardUIHandler,
                       public events::ILeaderboardRewardHandler {
  void ShowReward(const std::vector<core::FastItem>& items, int energy) override {
    Host().StartRoutine(IEShowReward(items, energy));
  }
  void CloseReward() override { Dismiss<RewardMenu>(); }

  void ShowLeaderboardReward(int position, const std::vector<core::FastItem>& items) override {
    Present<LeaderboardRewardMenu>(Controls::Off, position, items);
  }
  void CloseLeaderboardReward() override { Dismiss<LeaderboardRewardMenu>(); }

  engine::Routine IEShowReward(std::vector<core::FastItem> items, int energy) {
    co_await engine::NextFrame();
    while (IsPuzzleInUse()) co_await engine::NextFrame();
    while (Host().IsActiveMenu<DialogueMenu>()) co_await engine::NextFrame();
    Present<RewardMenu>(Controls::Off, items, energy);
  }
};

const bool kIsAdded = MenuHandlers::Add<RewardHandlers>();

}  // namespace
}  // namespace ui
