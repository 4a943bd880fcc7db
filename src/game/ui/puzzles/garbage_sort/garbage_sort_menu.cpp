/*
 * Lists the trash from the player's bag, hands the chosen stack to the recycling station, and then
 * swaps the list for the sorting view. Init comes first, as it stores the station and the player
 * that the other methods use. A press on a cell selects it and opens its description, whose give
 * button leads to OnSortCell. While sorting, the menu offers undo and exit; the moves themselves
 * belong to the station, which is asked for the price of an undo after each one made here.
 */
#include "game/ui/puzzles/garbage_sort/garbage_sort_menu.h"

#include <string>

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "engine/widgets/widget.h"
#include "game/core/event_bus.h"
#include "game/core/inventory/inventory.h"
#include "game/core/items/item.h"
#include "game/events/object_menu_handlers.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/puzzles/garbage_sort/waste_recycling_object.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/cells/cell_view.h"
#include "game/ui/kit/cells/give_item_view.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/menus/inventory/gift_menu.h"

namespace ui {

using core::EventBus;
using engine::Ref;
using events::IGarbageSortUIHandler;

ENGINE_REGISTER(GarbageSortMenu);
const bool kIsAdded =
    MenuCalls<&IGarbageSortUIHandler::ShowGarbageSort, &IGarbageSortUIHandler::HideGarbageSort,
              GarbageSortMenu, Controls::Off>::Add();

void GarbageSortMenu::Describe(engine::Fields<GarbageSortMenu>& fields) {
  fields.Required("viewSelect", &GarbageSortMenu::viewSelect);
  fields.Required("viewSort", &GarbageSortMenu::viewSort);
  fields.Required("recourceViewPrefab", &GarbageSortMenu::recourceViewPrefab);
  fields.Required("inventoryView", &GarbageSortMenu::inventoryView);
  fields.Optional("cellPitch", &GarbageSortMenu::cellPitch);
  fields.Optional("padding", &GarbageSortMenu::padding);
  fields.Required("sortItemView", &GarbageSortMenu::sortItemView);
  fields.Required("close", &GarbageSortMenu::close);
  fields.Required("closeSort", &GarbageSortMenu::closeSort);
  fields.Required("returnSort", &GarbageSortMenu::returnSort);
  fields.Required("returnSortPrice", &GarbageSortMenu::returnSortPrice);
  fields.Optional("returnSortPriceText", &GarbageSortMenu::returnSortPriceText);
}

void GarbageSortMenu::OnCreate() {
  close->onClick.Add(this, &GarbageSortMenu::Exit);
  closeSort->onClick.Add(this, &GarbageSortMenu::Exit);
  returnSort->onClick.Add(this, &GarbageSortMenu::Return);
}

void GarbageSortMenu::Init(Ref<puzzles::WasteRecyclingObject> station,
                           Ref<player::PlayerController> player) {
  wasteRecyclingObject = station;
  playerController = player;
  recourceViewPrefab->GetNode().SetActive(false);
  // The node is switched on and the view then put away through its own Hide, which Show undoes
  // once a cell is chosen.
  SetShown(sortItemView, true);
  sortItemView->Hide();
  sortItemView->OnClose.Add(this, &GarbageSortMenu::CloseGiveItemView);
  sortItemView->OnGive.Add(this, &GarbageSortMenu::OnSortCell);
  viewSelect->SetActive(true);
  viewSort->SetActive(false);
  returnSortPrice->SetActive(false);
  UpdateView();
}

void GarbageSortMenu::UpdateView() {
  // A refresh before Init has no bag to read.
  if (!playerController) return;
  std::vector<Ref<core::Slot>> trash;
  for (const auto& slot : playerController->Inventory()->MainInvenory()->Slots()) {
    if (slot->IsFree()) continue;
    const Ref<core::Item> item = slot->GetItem();
    if (item && item->IsTrash()) trash.emplace_back(slot.get());
  }
  // The click listener is handed to ResizeCopies instead of being added in the loop below, which
  // runs over all cells at each refresh and would add it again.
  ResizeCopies(recourceViews, recourceViewPrefab, trash.size(), [this](Ref<CellView> cell) {
    cell->OnClickCell.Add(this, &GarbageSortMenu::OnClickCell);
  });
  for (std::size_t index = 0; index < trash.size(); ++index) {
    recourceViews[index]->Init(trash[index], &GetNode(), true);
  }

  // The same growth as the gift menu's: four columns, eight past eight cells, and more rows.
  const int count = static_cast<int>(trash.size());
  // Columns and rows are multiplied by the pitch, and the padding counts twice, once for each
  // side. With four columns, two rows and the default fields this gives 4 * 128 + 40 = 552 by 2 *
  // 128 + 40 = 296.
  inventoryView->SetSizeDelta(engine::Vector2(static_cast<float>(GiftMenu::Columns(count)),
                                              static_cast<float>(GiftMenu::Rows(count))) *
                                  cellPitch +
                              padding * 2.0f);
}

void GarbageSortMenu::OnClickCell(Ref<CellView> cell) {
  // The old cell is deselected first, so pressing the chosen cell again leaves it selected.
  if (currentCell) currentCell->Select(false);
  currentCell = cell;
  if (!cell) return sortItemView->Hide();

  cell->Select(true);
  sortItemView->Init(cell);
  sortItemView->Show();
}

void GarbageSortMenu::OnSortCell(Ref<CellView> cell) {
  // The stack may be gone by the time the button is pressed, so the cell is checked again here.
  if (!cell || !cell->HasStack() || !wasteRecyclingObject) return;
  // If the station refuses to start, the list, the selection and the description stay as they are.
  if (!wasteRecyclingObject->StartSort(cell->GetSlot(), playerController)) return;
  // Clears the selection and hides the description before the list gives way to the sorting view.
  OnClickCell(nullptr);
  viewSelect->SetActive(false);
  viewSort->SetActive(true);
  UpdatePrice();
}

void GarbageSortMenu::Exit() {
  // The hide event may take this menu away, so the station is kept in a local and no member is
  // read after it. The station ends its game last, with the menu already closed.
  const Ref<puzzles::WasteRecyclingObject> station = wasteRecyclingObject;
  EventBus::RaiseEvent(&IGarbageSortUIHandler::HideGarbageSort);
  if (station) station->ExitSort();
}

void GarbageSortMenu::Return() {
  if (!wasteRecyclingObject) return;
  wasteRecyclingObject->ReturnLastMove();
  // The price is read again, since the next undo may cost something else or nothing.
  UpdatePrice();
}

// Without a station the price counts as 0. A price of 0 hides the whole price node, though the
// text is still set if there is one.
void GarbageSortMenu::UpdatePrice() {
  const int price = wasteRecyclingObject ? wasteRecyclingObject->GetPriceReturn() : 0;
  returnSortPrice->SetActive(price > 0);
  if (returnSortPriceText) returnSortPriceText->SetText(std::to_string(price));
}

}  // namespace ui
