/*
 * Compares a fixed cost with what the player holds, fills a row for each item, and offers either
 * the action or the search for what is lacking. UpdateView sets both the cost and canBuild, and
 * Act relies on them when it pays. Derived menus supply the cost and the action, and must have
 * their object and player in place before UpdateView runs.
 */
#include "game/ui/world_menus/building/cost_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/core/catalogue/resurces.h"
#include "game/core/items/item_manager.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/quests/quests_manager.h"
#include "game/ui/kit/recipes/recource_view.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

using engine::Ref;

void CostMenu::Describe(engine::Fields<CostMenu>& fields) {
  fields.Base<BuildingMenu>();
  fields.Required("recourceViews", &CostMenu::recourceViews);
  fields.Required("findRecurces", &CostMenu::findRecurces);
}

void CostMenu::OnCreate() {
  BuildingMenu::OnCreate();
  actionButton->onClick.Add(this, &CostMenu::Act);
  findRecurces->onClick.Add(this, &CostMenu::FindRecurces);
}

void CostMenu::UpdateView() {
  // Kept as a member so that Act pays the same amounts that were compared here.
  cost = Cost().GetResurces()->GetFastItems();
  canBuild = true;
  SetShown(recourceViews, false);
  for (std::size_t index = 0; index < cost.size(); ++index) {
    const core::FastItem& needed = cost[index];
    const int held = playerController->Inventory()->GetCount(needed.ID(), true);
    // One shortage is enough: with 5 and 3 needed and 9 and 2 held, the second item clears the
    // flag.
    if (held < needed.Count()) canBuild = false;

    // A cost with more items than there are rows makes at() throw.
    const Ref<RecourceView> row = recourceViews.at(index);
    SetShown(row, true);
    row->Init(core::ItemManager::Items()->GetItemByID(needed.ID())->Icon(),
              RecourceView::CostText(held, needed.Count(), EnoughColour()),
              MarksEnough() && held >= needed.Count());
  }
  SetShown(actionButton, canBuild);
  SetShown(findRecurces, !canBuild);
}

void CostMenu::Act() {
  // Used up here, so that two fingers in one frame cannot pay twice.
  if (!std::exchange(canBuild, false)) return;
  HandOver();
  playerController->Inventory()->Pay(cost);
  Exit();
}

void CostMenu::FindRecurces() {
  if (canBuild) return;
  quests::QuestsManager::AddNewFoundationQuest("Build", "FindResourcesToBuild", ObjectID(), "");
  Exit();
}

}  // namespace ui
