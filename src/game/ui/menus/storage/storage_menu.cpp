/*
 * Shows the player's bag and a container side by side and moves stacks between the two
 * inventories. Buttons, the description panel and dragging all end in MoveStacks, apart from a
 * drag between two ordinary slots, which swaps them. A refresh follows each pass of moves and each
 * upgrade. Init must supply both inventories before anything is moved, since the moves use them
 * without a check.
 */
#include "game/ui/menus/storage/storage_menu.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/object_data.h"
#include "game/events/message_handlers.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/storage/container.h"
#include "game/player/inventory/player_inventory.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

using core::EventBus;
using engine::Ref;

ENGINE_REGISTER(StorageMenu);
const bool kIsAdded =
    MenuCalls<&events::IStorageUIHandler::ShowStorage, &events::IStorageUIHandler::CloseStorage,
              StorageMenu, Controls::Off, IfOpen::Ignore>::Add();

void StorageMenu::Describe(engine::Fields<StorageMenu>& fields) {
  fields.Base<BagMenu>();
  fields.Required("addAllButton", &StorageMenu::addAllButton);
  fields.Required("nameGO", &StorageMenu::nameGO);
  fields.Required("otherInventoryCellPrefab", &StorageMenu::otherInventoryCellPrefab);
  fields.Required("takeAllButton", &StorageMenu::takeAllButton);
  fields.Required("upgradeButton", &StorageMenu::upgradeButton);
}

void StorageMenu::OnCreate() {
  // The base class sets itself up first, and this menu then adds its own listeners to the
  // inherited widgets.
  BagMenu::OnCreate();
  close->onClick.Add(this, [] { EventBus::RaiseEvent(&events::IStorageUIHandler::CloseStorage); });
  addAllButton->onClick.Add(this, &StorageMenu::AddAll);
  takeAllButton->onClick.Add(this, &StorageMenu::TakeAll);
  upgradeButton->onClick.Add(this, &StorageMenu::OfferUpgrade);
  descriptionItemView->OnAdd.Add(this, &StorageMenu::Add);
  descriptionItemView->OnTake.Add(this, &StorageMenu::Take);
}

void StorageMenu::Init(Ref<player::PlayerInventory> inventory, Ref<objects::Container> container) {
  playerInventory = inventory;
  otherInventory = container;
  UpdateView();
}

void StorageMenu::UpdateView() {
  // Until Init has supplied a container there is nothing to draw.
  if (!otherInventory) return;
  const core::ObjectData& kind = *otherInventory->Data();
  nameGO->SetText(kind.NameBuild());
  UpdateCells(*playerInventory->MainInvenory(), playerCells, inventoryCellPrefab);
  UpdateCells(otherInventory->GetInventory(), otherCells, otherInventoryCellPrefab);
  // The refresh ends with no cell chosen, as the stack in the chosen one may have moved away.
  OnClickCell(nullptr);

  // The button appears just for a storage that is also a stock and whose capacity is still below
  // its maximum.
  SetShown(upgradeButton, kind.IsStorage() && kind.IsStock() &&
                              !kind.IsMaxUpgradeStock(otherInventory->Capacity()));
  UpdateBuyRow(true);
}

void StorageMenu::DescribeCell(Ref<CellView> cell) {
  // The last argument tells the panel which side the cell is on: true if it is among the bag's
  // cells.
  descriptionItemView->Init(cell, DescriptionItemView::Type::Storage,
                            std::ranges::count(playerCells, cell) > 0);
}

// With a stock the target slot only sets the direction. A bag stack dropped on a stock slot is
// offered to the whole container, not to that slot.
void StorageMenu::Drop(Ref<CellView> dragged, Ref<CellView> target) {
  // A stock's slots are bound to their items, so nothing changes places with one.
  if (target->GetSlot().As<core::StockSlot>()) {
    Add(dragged);
  } else if (dragged->GetSlot().As<core::StockSlot>()) {
    Take(dragged);
  } else {
    SwapItem(dragged, target);
  }
}

void StorageMenu::MoveToContainer(const Cells& cells) {
  MoveStacks(cells, otherInventory->GetInventory(), "NoStorageSpace");
}

void StorageMenu::MoveToPlayer(const Cells& cells) {
  MoveStacks(cells, *playerInventory->MainInvenory(), "NoInventorySpace");
}

// `cells` may be the menu's own playerCells or otherCells, which UpdateView passes to UpdateCells
// to be refilled. The refresh therefore has to wait until the loop is done.
void StorageMenu::MoveStacks(const Cells& cells, core::Inventory& to, std::string_view noRoomKey) {
  bool isAnyRefused = false;
  for (const Ref<CellView>& cell : cells) {
    if (!cell->HasStack()) continue;
    core::Slot& slot = *cell->GetSlot();
    // Asks for the whole stack to be moved. A refusal is noted and the loop goes on, so later
    // stacks still get their turn and one message covers them all.
    if (!MoveStack(slot, slot.Count(), to, true)) isAnyRefused = true;
  }
  if (isAnyRefused) EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessagePanel, noRoomKey);
  UpdateView();
}

void StorageMenu::OfferUpgrade() {
  const core::ObjectData& kind = *otherInventory->Data();
  // The confirmation is called later, from the upgrade dialog, so it is guarded by this menu
  // instead of holding a bare `this`.
  const std::function<void()> confirm = engine::Guarded(this, [this] { Upgrade(); });
  EventBus::RaiseEvent(&events::IUpgradeHandler::ShowUpgrade, kind.Icon(), kind.NameBuild(),
                       engine::Translate("UI", "ExpandsStock", kind.StepCountOnStock()),
                       otherInventory->GlobalID(), kind.GetUpgradeStock(otherInventory->Capacity()),
                       confirm);
}

void StorageMenu::Upgrade() {
  const core::ObjectData& kind = *otherInventory->Data();
  // The price and the new capacity both start from the capacity before the upgrade. With 20 slots
  // and a step of 10, the player pays the price listed for 20 and the stock is set to 30.
  const int capacity = otherInventory->Capacity();
  playerInventory->Pay(kind.GetUpgradeStock(capacity));
  otherInventory->UpdateMaxCountOnStock(capacity + kind.StepCountOnStock());
  UpdateView();
}

}  // namespace ui
