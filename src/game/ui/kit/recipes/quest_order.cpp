/*
 * Matches the item that the current quest stage wants against the cards, and works out how many
 * crafts cover the lack. No quest, a stage of another kind or no matching card gives an empty
 * result.
 */
#include "game/ui/kit/recipes/quest_order.h"

#include "game/core/catalogue/recipe_data.h"
#include "game/player/inventory/player_inventory.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/quests/stages/stage_item_quest.h"

namespace ui {

std::optional<QuestOrder> QuestOrder::Among(const std::vector<engine::Ref<RecipeView>>& cards,
                                            const player::PlayerInventory& inventory) {
  const engine::Ref<quests::Quest> quest = quests::QuestsManager::CurrentQuest();
  if (!quest) return {};
  const auto stage = quest->CurrentStage().As<quests::StageItemQuest>();
  if (!stage) return {};

  const core::FastItem wanted = stage->GetCurrentItem();
  for (const engine::Ref<RecipeView>& card : cards) {
    if (!card->Data()->Makes(wanted.ID())) continue;
    // At least 1, even if the player holds enough. As a double it keeps the fraction for the
    // rounding up: 7 wanted, 2 held and 2 per craft give 5 / 2 = 2.5, so 3.
    const double shortfall = std::max(1, wanted.Count() - inventory.GetCount(wanted.ID(), true));
    return QuestOrder{card, engine::CeilToInt(shortfall / card->Data()->Result().Count())};
  }
  return {};
}

}  // namespace ui
