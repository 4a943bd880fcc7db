/*
 * Shows the fertilizer slots of whichever garden is open, bed or plot, and trades stacks between
 * them and the player's bag. Init may be called again with another garden: the cells are kept and
 * Update points them at the new slots. A tap empties the slot into the bag and opens the picker,
 * whose answer PutFertilizer puts into the cell remembered in selectedFertilizer.
 */
#include "game/ui/world_menus/garden/garden_fertilizer_view.h"

#include "engine/base/fields/fields.h"
#include "game/objects/garden/garden_supplies.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/ui/kit/cells/fuel_view.h"
#include "game/ui/kit/cells/select_item_panel.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/world_menus/garden/garden_supplies_of.h"

namespace ui {

using engine::Ref;

ENGINE_REGISTER(GardenFertilizerView);

void GardenFertilizerView::Describe(engine::Fields<GardenFertilizerView>& fields) {
  fields.Required("fertilizerCellViewsPrefab", &GardenFertilizerView::fertilizerCellViewsPrefab);
  fields.Required("selectItemPanel", &GardenFertilizerView::selectItemPanel);
}

void GardenFertilizerView::Init(Ref<player::PlayerController> player,
                                Ref<objects::InteractiveGameObject> gardenToFeed) {
  // A pick begun for another garden is not this one's to finish.
  if (gardenToFeed != garden && selectedFertilizer) {
    selectedFertilizer->Select(false);
    selectedFertilizer = {};
  }
  playerController = player;
  // Has to follow the comparison above, which needs the garden that was open before.
  garden = gardenToFeed;
  Update();
}

void GardenFertilizerView::Update() {
  if (!garden) return;
  objects::GardenSupplies& supplies = *SuppliesOf(*garden);
  const core::Inventory& held = supplies.FertilizerInentory();
  ResizeCopies(fertilizerCells, fertilizerCellViewsPrefab, held.Slots().size(),
               [&](Ref<FuelView> cell) {
                 cell->OnClickCell.Add(this, &GardenFertilizerView::SelectFertilizer);
               });
  // The cells stay from one garden to the next, and each shows the slot of the garden now open.
  for (std::size_t index = 0; index < fertilizerCells.size(); ++index) {
    const Ref<core::Slot> slot = held.Slots()[index].get();
    // Init runs just for a cell whose slot differs, so an Update with the same slots leaves the
    // cells alone.
    if (fertilizerCells[index]->GetSlot() != slot) fertilizerCells[index]->Init(slot, &GetNode());
  }

  const float used = supplies.FertilizerCount();
  for (const Ref<FuelView>& cell : fertilizerCells) {
    const bool isInUse = cell->GetSlot() == held.GetFirstSlot();
    // The bar shows what is left: 0.3 used gives 0.7. Unused fertilizer gives 0.
    cell->SetBarAmount(isInUse, isInUse && used > 0 ? 1 - used : 0);
  }
}

void GardenFertilizerView::SelectFertilizer(Ref<CellView> cell) {
  if (!cell) return;  // Its stack has expired.
  if (selectedFertilizer) selectedFertilizer->Select(false);

  core::Slot& slot = *cell->GetSlot();
  if (!slot.IsFree()) {
    // A bag with no room stops the tap here, before the slot is touched or the picker opens.
    if (!playerController->Inventory()->CanAddItem(slot.CloneFastItem())) return;
    slot.RemoveCount(playerController->Inventory()->AddItem(slot.CloneFastItem()).countAdded);
  }
  selectedFertilizer = cell;
  cell->Select(true);
  selectItemPanel->UpdateViewFertilizer(
      playerController, slot.MaxCount(),
      [this](const core::FastItem& stack) { PutFertilizer(stack); }, {});
}

void GardenFertilizerView::PutFertilizer(const core::FastItem& stack) {
  const Ref<CellView> cell = std::exchange(selectedFertilizer, {});
  if (!cell) return;
  // If 10 are picked and the slot takes 6, the bag loses 6 and keeps 4.
  const int taken = cell->GetSlot()->Add(stack).countAdded;
  playerController->Inventory()->RemoveItemCount(stack.ID(), taken, true);
  cell->Select(false);
}

}  // namespace ui
