/*
 * Manages the fuel cells of a station: which one displays the burning fuel, and which one the
 * player is about to fill. Select empties a cell into the inventory and remembers it, and Load
 * then puts a stack there and forgets it. Both move only the amount that the receiving side
 * accepted.
 */
#include "game/ui/world_menus/fuel/fuel_cells.h"

#include "game/core/items/item_manager.h"
#include "game/core/records/resource_parameter.h"
#include "game/player/inventory/player_inventory.h"
#include "game/quests/quests_manager.h"

namespace ui {
namespace {

using engine::Ref;

// A cell without a slot does not count as empty.
bool IsEmpty(const Ref<FuelView>& cell) { return cell->GetSlot() && !cell->HasStack(); }

}  // namespace

void FuelCells::ShowBurning(const Views& cells, const core::ResourceParameter& fuel) {
  // Bars are cleared on all cells first, so a cell that showed the fuel before does not keep its
  // bar.
  for (const Ref<FuelView>& cell : cells) cell->SetBarAmount(false, 0);
  const Ref<core::Item> item = fuel.IsActive() ? fuel.CurrentItem() : nullptr;
  if (!item) return;

  const auto holdsItem = [&item](const Ref<FuelView>& cell) {
    return cell->HasStack() && cell->GetSlot()->IsEqualsItem(item->ID());
  };
  // A cell that still holds the burning item is preferred. Otherwise the first empty cell shows
  // the item, as its last unit may be burning with no stack left.
  if (const auto holder = std::ranges::find_if(cells, holdsItem); holder != cells.end()) {
    (*holder)->SetBarAmount(true, fuel.Progress());
    activeFuel = *holder;
  } else if (const auto empty = std::ranges::find_if(cells, IsEmpty); empty != cells.end()) {
    (*empty)->InitEmpty(item, fuel.Progress());
    activeFuel = *empty;
  }
}

bool FuelCells::Select(const Views& cells, Ref<CellView> cell, player::PlayerInventory& inventory) {
  // A cell whose stack expires reports none.
  if (!cell || !cell->GetSlot()) return false;
  // The cell that shows the burning fuel is refused while exactly one cell is empty.
  if (cell == activeFuel && std::ranges::count_if(cells, IsEmpty) == 1) return false;
  if (selectedFuel) selectedFuel->Select(false);

  if (cell->HasStack()) {
    const core::FastItem stack = cell->GetSlot()->CloneFastItem();
    if (!inventory.CanAddItem(stack)) return false;
    cell->GetSlot()->RemoveCount(inventory.AddItem(stack).countAdded);
  }
  cell->UpdateView();
  cell->Select(true);
  selectedFuel = cell;
  return true;
}

void FuelCells::Load(const core::FastItem& stack, player::PlayerInventory& inventory) {
  // Clears the selection up front, so a second Load without a new Select does nothing.
  const Ref<CellView> cell = std::exchange(selectedFuel, {});
  if (!cell) return;
  // If the slot takes 6 of a stack of 10, 6 leave the inventory and the player keeps 4.
  inventory.RemoveItemCount(stack.ID(), cell->GetSlot()->Add(stack).countAdded, true);
  cell->UpdateView();
  cell->Select(false);
}

void FuelCells::FindFuel() {
  const Ref<core::Item> item = core::ItemManager::Items()->GetItemFuel();
  const core::FastItem one(item->ID(), item->GetItemType(), 1);
  quests::QuestsManager::AddNewCraftQuest("FindFuel", "FindFuelToCraft", {one}, {}, "");
}

}  // namespace ui
