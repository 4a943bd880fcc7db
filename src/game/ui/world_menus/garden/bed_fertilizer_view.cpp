/*
 * Shows the fertilizer slots of a garden bed as cells and moves stacks between them and the
 * player's bag. Init stores the player and the bed, and Update then matches the cells and their
 * bars to the bed's inventory. A tap runs SelectFertilizer, which empties the slot into the bag
 * and opens the picker; the picker's answer reaches PutFertilizer. The two halves share
 * selectedFertilizer, which holds the tapped cell in between.
 */
#include "game/ui/world_menus/garden/bed_fertilizer_view.h"

#include "engine/base/fields/fields.h"
#include "game/objects/garden/garden_bed.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/ui/kit/cells/fuel_view.h"
#include "game/ui/kit/cells/select_item_panel.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

using engine::Ref;

ENGINE_REGISTER(BedFertilizerView);

void BedFertilizerView::Describe(engine::Fields<BedFertilizerView>& fields) {
  fields.Required("fertilizerCellViewsPrefab", &BedFertilizerView::fertilizerCellViewsPrefab);
  fields.Required("selectItemPanel", &BedFertilizerView::selectItemPanel);
}

void BedFertilizerView::Init(Ref<player::PlayerController> player, Ref<objects::GardenBed> bed) {
  playerController = player;
  gardenBed = bed;
  Update();
}

void BedFertilizerView::Update() {
  if (!gardenBed) return;
  const core::Inventory& held = gardenBed->Supplies().FertilizerInentory();
  ResizeCopies(fertilizerCells, fertilizerCellViewsPrefab, held.Slots().size(),
               [&](Ref<FuelView> cell) {
                 // The cell being set up is taken to be the last in the list, so with three cells
                 // present it gets slot 2.
                 cell->Init(held.Slots()[fertilizerCells.size() - 1].get(), &GetNode());
                 cell->OnClickCell.Add(this, &BedFertilizerView::SelectFertilizer);
               });

  const float used = gardenBed->Supplies().FertilizerCount();
  for (const Ref<FuelView>& cell : fertilizerCells) {
    const bool isInUse = cell->GetSlot() == held.GetFirstSlot();
    // A used share of 0.25 leaves the bar at 0.75, while 0 gives an empty bar, not a full one.
    cell->SetBarAmount(isInUse, isInUse && used > 0 ? 1 - used : 0);
  }
}

void BedFertilizerView::SelectFertilizer(Ref<CellView> cell) {
  if (!cell) return;  // Its stack has expired.
  if (selectedFertilizer) selectedFertilizer->Select(false);

  core::Slot& slot = *cell->GetSlot();
  if (!slot.IsFree()) {
    if (!playerController->Inventory()->CanAddItem(slot.CloneFastItem())) return;
    // The slot loses just what the bag accepted, so no item is lost or doubled.
    slot.RemoveCount(playerController->Inventory()->AddItem(slot.CloneFastItem()).countAdded);
  }
  selectedFertilizer = cell;
  cell->Select(true);
  selectItemPanel->UpdateViewFertilizer(playerController, slot.MaxCount(),
                                        [this](core::FastItem stack) { PutFertilizer(stack); }, {});
}

void BedFertilizerView::PutFertilizer(const core::FastItem& stack) {
  // Clearing the selection first makes a second answer from the picker do nothing.
  const Ref<CellView> cell = std::exchange(selectedFertilizer, {});
  if (!cell) return;
  const int taken = cell->GetSlot()->Add(stack).countAdded;
  playerController->Inventory()->RemoveItemCount(stack.ID(), taken, true);
  cell->Select(false);
}

}  // namespace ui
