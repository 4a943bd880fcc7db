/*
 * Builds the reward pop-ups from a shared base that holds the entries and the close button. A
 * derived Init passes its item stacks to AddItems, which adds them one by one through
 * UpdateReward. The button calls the virtual RaiseClose, and each pop-up raises its own close
 * event there, so that the handler dismisses the right menu.
 */
#include "game/ui/menus/mail/reward_menu.h"

#include <fmt/format.h>

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/core/items/item.h"
#include "game/core/items/item_manager.h"
#include "game/core/items/items_data.h"
#include "game/events/message_handlers.h"
#include "game/ui/kit/recipes/recource_view.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

using core::EventBus;
using engine::Ref;

ENGINE_REGISTER(RewardMenu);
ENGINE_REGISTER(LeaderboardRewardMenu);

void RewardPopup::Describe(engine::Fields<RewardPopup>& fields) {
  fields.Required("recourceViewPrefab", &RewardPopup::recourceViewPrefab);
  fields.Required("clamp", &RewardPopup::clamp);
}

void RewardPopup::OnCreate() {
  clamp->onClick.Add(this, [this] { RaiseClose(); });
  SetShown(recourceViewPrefab, false);
}

// Grows the list by one copy and fills that last one. Nothing here clears entries, so a second
// Init on the same pop-up would append to the first.
void RewardPopup::UpdateReward(Ref<engine::Sprite> sprite, std::string text) {
  ResizeCopies(entries, recourceViewPrefab, entries.size() + 1);
  entries.back()->Init(sprite, std::move(text));
}

void RewardPopup::AddItems(const std::vector<core::FastItem>& items) {
  for (const core::FastItem& stack : items) {
    const Ref<core::Item> item = core::ItemManager::Items()->GetItemByID(stack.ID());
    // An unknown item still gets an entry, with a null icon and its count.
    UpdateReward(item ? item->Icon() : nullptr, fmt::format("x{}", stack.Count()));
  }
}

void RewardMenu::Describe(engine::Fields<RewardMenu>& fields) {
  fields.Base<RewardPopup>();
  fields.Required("energySprite", &RewardMenu::energySprite);
}

void RewardMenu::Init(const std::vector<core::FastItem>& items, int energy) {
  AddItems(items);
  // Zero or negative energy adds nothing. Two stacks and an energy of 5 give three entries, the
  // last reading "x5".
  if (energy > 0) UpdateReward(energySprite, fmt::format("x{}", energy));
}

void RewardMenu::RaiseClose() { EventBus::RaiseEvent(&events::IRewardUIHandler::CloseReward); }

void LeaderboardRewardMenu::Describe(engine::Fields<LeaderboardRewardMenu>& fields) {
  fields.Base<RewardPopup>();
  fields.Required("positionText", &LeaderboardRewardMenu::positionText);
}

void LeaderboardRewardMenu::Init(int position, const std::vector<core::FastItem>& items) {
  positionText->SetText(std::to_string(position));
  AddItems(items);
}

void LeaderboardRewardMenu::RaiseClose() {
  EventBus::RaiseEvent(&events::ILeaderboardRewardHandler::CloseLeaderboardReward);
}

}  // namespace ui
