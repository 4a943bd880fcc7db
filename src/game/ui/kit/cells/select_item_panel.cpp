/*
 * Lets the player pick fuel or fertilizer from the main inventory and hands the chosen amount to a
 * callback. Each opening stores a request, collects the slots whose item fits, makes one cell for
 * each and sizes the window to them. A click on a cell opens the value popup, whose answer goes to
 * the callback and closes the panel.
 */
#include "game/ui/kit/cells/select_item_panel.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/layout/grid_layout.h"
#include "engine/widgets/layout/layout_size.h"
#include "engine/widgets/text/label.h"
#include "game/core/items/item.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/ui/kit/cells/select_item_value_panel.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {
namespace {

constexpr int kNarrowColumns = 4;
constexpr int kWideColumns = 8;  ///< For more cells than two narrow rows hold.
constexpr int kMostRows = 5;

}  // namespace

ENGINE_REGISTER(SelectItemPanel);

void SelectItemPanel::Describe(engine::Fields<SelectItemPanel>& fields) {
  fields.Required("titleText", &SelectItemPanel::titleText);
  fields.Required("recourceViewTemplate", &SelectItemPanel::recourceViewTemplate);
  fields.Required("selectItemValue", &SelectItemPanel::selectItemValue);
  fields.Required("close", &SelectItemPanel::close);
  fields.Required("rect", &SelectItemPanel::rect);
  fields.Required("inventoryView", &SelectItemPanel::inventoryView);
  fields.Required("gridLayout", &SelectItemPanel::gridLayout);
  fields.Required("findFuelResurcesButton", &SelectItemPanel::findFuelResurcesButton);
  fields.Optional("emptyView", &SelectItemPanel::emptyView);
}

void SelectItemPanel::OnCreate() {
  close->onClick.Add(this, [this] { GetNode().SetActive(false); });
  // The panel closes before the search callback runs, so a callback that opens it again is not
  // undone. The callback may be empty.
  findFuelResurcesButton->onClick.Add(this, [this] {
    GetNode().SetActive(false);
    if (request.findRes) request.findRes();
  });
  selectItemValue->OnClose.Add(this, &SelectItemPanel::CloseItemView);
  selectItemValue->OnAdd.Add(this, &SelectItemPanel::Add);
  // The size from the layout is kept as the base for each resize, so that growth from one opening
  // doesn't add to the next.
  startSizeRect = rect->SizeDelta();
}

void SelectItemPanel::Update() { gridLayout->SetPreferredSize(inventoryView->Size()); }

void SelectItemPanel::UpdateViewFuel(engine::Ref<player::PlayerController> playerController,
                                     int maxCount, Pick callback, Find findRes) {
  // Replaces the whole request, so a callback from an earlier opening can't be called with the new
  // choice.
  request = {maxCount, std::move(callback), std::move(findRes)};
  titleText->SetKey("Fuel");
  Offer(*playerController, &core::Item::IsFuel);
}

void SelectItemPanel::UpdateViewFertilizer(engine::Ref<player::PlayerController> playerController,
                                           int maxCount, Pick callback, Find findRes) {
  request = {maxCount, std::move(callback), std::move(findRes)};
  titleText->SetKey("Fertilizer");
  Offer(*playerController, &core::Item::IsFertilizer);
}

// The caller passes the test as a member function of Item, so both kinds share this path. Slots
// without an item are passed over.
void SelectItemPanel::Offer(const player::PlayerController& playerController,
                            bool (core::Item::*fits)() const) {
  std::vector<engine::Ref<core::Slot>> slots;
  for (const auto& slot : playerController.Inventory()->MainInvenory()->Slots()) {
    const engine::Ref<core::Item> item = slot->GetItem();
    if (item && std::invoke(fits, *item)) slots.emplace_back(slot.get());
  }

  ResizeCopies(recourceViews, recourceViewTemplate, slots.size(),
               [this](engine::Ref<CellView> cell) {
                 cell->OnClickCell.Add(this, &SelectItemPanel::OnClickCell);
               });
  for (std::size_t index = 0; index < slots.size(); ++index) {
    recourceViews[index]->Init(slots[index], &GetNode());
  }
  // The search button and the empty view appear only when nothing in the inventory fits.
  SetShown(findFuelResurcesButton, slots.empty());
  SetShown(emptyView, slots.empty());

  GetNode().SetActive(true);
  Resize();
  CloseItemView();
}

void SelectItemPanel::Resize() {
  const int count = static_cast<int>(recourceViews.size());
  // Up to 8 cells stay in 4 columns; the ninth switches to 8.
  const int columns = count > 2 * kNarrowColumns ? kWideColumns : kNarrowColumns;
  // Rounds up: 9 cells in 8 columns give (9 + 7) / 8 = 2 rows. No cells still give one row, and 50
  // cells would need 7 but are held to 5.
  const int rows = engine::Clamp((count + columns - 1) / columns, 1, kMostRows);
  const engine::Vector2 pitch = gridLayout->GetComponent<engine::GridLayout>()->Pitch();
  // The base size stands for 4 columns and one row, so 9 cells add 4 pitches of width and 1 of
  // height.
  rect->SetSizeDelta(startSizeRect + pitch * engine::Vector2(columns - kNarrowColumns, rows - 1));
  // Applies the grid's preferred size at once instead of waiting for the next update.
  Update();
}

void SelectItemPanel::OnClickCell(engine::Ref<CellView> cell) {
  // The old cell is cleared first, so a second click on the same cell leaves it selected.
  if (currentCell) currentCell->Select(false);
  currentCell = cell;
  if (!cell) return selectItemValue->Hide();

  cell->Select(true);
  selectItemValue->Init(cell, request.maxCount);
  selectItemValue->Show();
}

void SelectItemPanel::Add(engine::Ref<CellView> cell, int count) {
  const engine::Ref<core::Item> item = cell->GetSlot()->GetItem();
  // The item may have left the slot while the popup was open. Then nothing is handed over, but the
  // panel still closes.
  if (item && request.callback) request.callback(item->GetFastItem(count));
  selectItemValue->Hide();
  GetNode().SetActive(false);
}

}  // namespace ui
