/*
 * Keeps grids of cell views in step with inventory slots, and turns clicks, drags and popup
 * buttons into changes of those slots. A click ends in OnClickCell, which moves the single
 * selection and lets the derived menu fill the popup. A drag is remembered by OnDragCell and
 * settled by OnDropCell, which hands both cells to Drop. Splitting goes through MoveToBag and
 * MoveStack, a drop through SwapItem by default. The derived menu has to set playerInventory
 * before cells are bought, split or used.
 */
#include "game/ui/menus/inventory/bag_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/core/items/item.h"
#include "game/events/message_handlers.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_data.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {
namespace {

/// Whether all that `source` holds could take the place of what `cell` holds.
bool CanHold(const CellView& cell, const core::Slot& source) {
  if (cell.GetSlot().As<core::StockSlot>()) return false;  // It is bound to its own item.
  // Nothing would have to move out of a free slot, so there is no kind or cap to check.
  if (source.IsFree()) return true;
  const engine::Ref<core::Item> item = source.GetItem();
  // The whole stack has to fit: 30 pieces against a cap of 20 are refused, not cut down to 20.
  return item && cell.Takes(item->GetItemType()) &&
         source.Count() <= cell.GetSlot()->CapFor(item->ID());
}

}  // namespace

void BagMenu::Describe(engine::Fields<BagMenu>& fields) {
  fields.Required("close", &BagMenu::close);
  fields.Required("inventoryCellPrefab", &BagMenu::inventoryCellPrefab);
  fields.Required("descriptionItemView", &BagMenu::descriptionItemView);
  fields.Required("unlockImage", &BagMenu::unlockImage);
  fields.Required("unlockPrice", &BagMenu::unlockPrice);
  fields.Required("unlockButton", &BagMenu::unlockButton);
}

void BagMenu::OnCreate() {
  SetShown(descriptionItemView, true);
  descriptionItemView->OnSplit.Add(this, &BagMenu::Split);
  descriptionItemView->OnUse.Add(this, &BagMenu::Use);
  unlockButton->onClick.Add(this, [this] {
    if (playerInventory->OnBuySlotsOnMainInventory()) UpdateView();
  });
}

void BagMenu::UpdateCells(const core::Inventory& inventory, Cells& cells,
                          engine::Ref<CellView> original) {
  const auto& slots = inventory.Slots();
  // Resizing comes first, so that in the loop below each slot finds a cell at its own index.
  ResizeCopies(cells, original, slots.size(),
               [this](engine::Ref<CellView> cell) { Listen(*cell); });
  for (std::size_t index = 0; index < slots.size(); ++index) {
    cells[index]->Init(slots[index].get(), &GetNode());
  }
}

// Clearing first makes the call repeatable: a cell that is bound again at each redraw still runs
// each handler once per event.
void BagMenu::Listen(CellView& cell) {
  for (CellView::Event* event : {&cell.OnClickCell, &cell.OnDragCell, &cell.OnDropCell}) {
    event->Clear();
  }
  cell.OnClickCell.Add(this, &BagMenu::OnClickCell);
  cell.OnDragCell.Add(this, &BagMenu::OnDragCell);
  cell.OnDropCell.Add(this, &BagMenu::OnDropCell);
}

void BagMenu::UpdateBuyRow(bool isOffered) {
  const player::PlayerData& data = *playerInventory->Data();
  // The price depends on how many slots the bag has now, so it is out of date after a purchase
  // until this runs again.
  const int price = data.GetInventoryPrice(playerInventory->MainInvenory()->CountSlots());
  unlockImage->SetSprite(data.ItemPrice()->Icon());
  unlockPrice->SetText(std::to_string(price));
  SetShown(unlockButton->GetNode().Parent(),
           isOffered && !playerInventory->IsMaxSlotsInMainventory());
}

void BagMenu::OnClickCell(engine::Ref<CellView> cell) {
  // The old cell is deselected before the new one is selected. In the other order, a second click
  // on the same cell would leave it without its mark.
  if (currentSelectCell) currentSelectCell->Select(false);
  currentSelectCell = cell;
  if (!cell) return descriptionItemView->Hide();

  cell->Select(true);
  DescribeCell(cell);
  descriptionItemView->Show();
}

void BagMenu::OnDragCell(engine::Ref<CellView> cell) {
  currentDragCell = cell;
  cell->Select(true);
}

void BagMenu::OnDropCell(engine::Ref<CellView> target) {
  // The remembered cell may be that of an earlier drag, which ended outside every cell.
  const engine::Ref<CellView> dragged = std::exchange(currentDragCell, {});
  if (!dragged || !dragged->IsDragged()) return;

  dragged->OnEndDrag();
  target->OnEndDrag();
  if (dragged->HasStack()) Drop(dragged, target);
}

void BagMenu::Drop(engine::Ref<CellView> dragged, engine::Ref<CellView> target) {
  SwapItem(dragged, target);
}

void BagMenu::SwapItem(engine::Ref<CellView> cellTo, engine::Ref<CellView> cellFrom) {
  core::Slot& source = *cellTo->GetSlot();
  core::Slot& target = *cellFrom->GetSlot();
  // A cell dropped on itself ends here; otherwise its stack would be combined with itself.
  if (&source == &target) return;

  // Both copies are taken before either slot changes, because an exchange needs the old content of
  // both.
  const core::FastItem dragged = source.CloneFastItem();
  const core::FastItem displaced = target.CloneFastItem();
  // With a cap of 20, dragging 8 onto 15 of the same item adds 5 and leaves 3 in the source. Such
  // a partial merge counts as done, and no exchange follows.
  if (const int added = target.Combine(dragged).countAdded; added > 0) {
    source.RemoveCount(added);
  } else if (CanHold(*cellFrom, source) && CanHold(*cellTo, target)) {
    source.Add(displaced);
    target.Add(dragged);
  }
  cellTo->UpdateView();
  cellFrom->UpdateView();
}

// Only what the receiver accepted leaves the slot, so no piece is lost or doubled: if 10 are asked
// for and 6 fit, 6 are removed and the result is true.
bool BagMenu::MoveStack(core::Slot& from, int count, core::Inventory& to, bool combine) {
  if (count <= 0) return false;
  core::FastItem stack = from.CloneFastItem();
  stack.SetCount(count);
  const int added = to.AddItem(stack, combine).countAdded;
  from.RemoveCount(added);
  return added > 0;
}

void BagMenu::MoveToBag(core::Slot& from, int count) {
  // The message appears only when nothing moved; a stack that fits in part moves without one.
  if (!MoveStack(from, count, *playerInventory->MainInvenory(), false)) {
    core::EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessagePanel, "NoInventorySpace");
  }
  UpdateView();
}

void BagMenu::Split(engine::Ref<CellView> cell) {
  // The division rounds down, so of 7 pieces 3 move and 4 stay.
  MoveToBag(*cell->GetSlot(), cell->GetSlot()->Count() / 2);
}

void BagMenu::Use(engine::Ref<CellView> cell) {
  playerInventory->UseItem(*cell->GetSlot());
  // Only the popup and this cell are redrawn. The selection stays, so the player can use the next
  // piece at once.
  descriptionItemView->UpdateView();
  cell->UpdateView();
}

}  // namespace ui
