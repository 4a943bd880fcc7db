/*
 * Shows the equipment next to a single grid that holds either the bag or the quest items. Init
 * stores the inventory and opens the bag; the two tab buttons change inventoryType through
 * ShowGrid, and UpdateView then rebuilds everything from it. Clicks, drags and splitting come from
 * BagMenu, while this class adds moving items on to and off the equipment.
 */
#include "game/ui/menus/inventory/inventory_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "game/core/items/item.h"
#include "game/events/menu_handlers.h"
#include "game/player/inventory/player_inventory.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/widgets/button_view.h"

namespace ui {

ENGINE_REGISTER(InventoryMenu);
// The constant is there for the side effect of its initializer: Add() runs during static
// initialization and ties the two inventory events to this menu class.
const bool kIsAdded = MenuCalls<&events::IInventoryUIHandler::ShowInventory,
                                &events::IInventoryUIHandler::CloseInventory, InventoryMenu,
                                Controls::Off, IfOpen::Close>::Add();

void InventoryMenu::Describe(engine::Fields<InventoryMenu>& fields) {
  fields.Base<BagMenu>();
  fields.Required("mainInventryButton", &InventoryMenu::mainInventryButton);
  fields.Required("infinityInventoryButton", &InventoryMenu::infinityInventoryButton);
  fields.Required("nameInventory", &InventoryMenu::nameInventory);
  fields.Required("equipmentCells", &InventoryMenu::equipmentCells);
}

void InventoryMenu::OnCreate() {
  // This override hides the base version, which binds splitting, using and buying; without the
  // call those buttons would do nothing.
  BagMenu::OnCreate();
  close->onClick.Add(
      this, [] { core::EventBus::RaiseEvent(&events::IInventoryUIHandler::CloseInventory); });
  mainInventryButton->GetButton()->onClick.Add(this,
                                               [this] { ShowGrid(InventoryType::MainInventory); });
  infinityInventoryButton->GetButton()->onClick.Add(
      this, [this] { ShowGrid(InventoryType::InfinityInventory); });
  descriptionItemView->OnEquip.Add(this, &InventoryMenu::Equip);
  descriptionItemView->OnTakeOff.Add(this, &InventoryMenu::TakeOff);
}

void InventoryMenu::Init(engine::Ref<player::PlayerInventory> inventory) {
  playerInventory = inventory;
  // Each Init returns to the bag, even if the quest items were shown last.
  ShowGrid(InventoryType::MainInventory);
}

void InventoryMenu::ShowGrid(InventoryType type) {
  inventoryType = type;
  UpdateView();
}

void InventoryMenu::UpdateView() {
  if (!playerInventory) return;
  UpdateEqupmentCells();
  UpdateMainCells();
  // Cells may show other slots after the redraw, so the old selection and its popup are dropped
  // last. Splitting or taking off an item therefore also closes the popup.
  OnClickCell(nullptr);
}

void InventoryMenu::UpdateEqupmentCells() {
  for (const auto& slot : playerInventory->EquipmentInvenory()->Slots()) {
    const int index = slot->IndexSlot();
    // The slot's own index picks the cell, so the list must have a cell for every slot. With 5
    // cells, a slot of index 5 is logged and the slots after it stay unbound, but the main grid is
    // still filled. std::ssize is signed, like the index.
    if (index >= std::ssize(equipmentCells)) {
      return engine::LogError("Need select equpment cells on inspector");
    }
    equipmentCells[index]->Init(slot.get(), &GetNode(),
                                playerInventory->GetEquipTypeByIndex(index));
    Listen(*equipmentCells[index]);
  }
}

void InventoryMenu::UpdateMainCells() {
  const bool isBag = inventoryType == InventoryType::MainInventory;
  mainInventryButton->OnShow(isBag);
  infinityInventoryButton->OnShow(!isBag);
  nameInventory->SetKey(isBag ? "InventoryTitle" : "QuestItemsTitle");
  UpdateBuyRow(isBag);
  // Both inventories share one list of cells. Changing the tab resizes it and binds its cells to
  // the other slots.
  UpdateCells(isBag ? *playerInventory->MainInvenory() : *playerInventory->InfinityInvenory(),
              cells, inventoryCellPrefab);
}

void InventoryMenu::DescribeCell(engine::Ref<CellView> cell) {
  descriptionItemView->Init(cell, DescriptionItemView::Type::Player);
}

void InventoryMenu::Equip(engine::Ref<CellView> cell) {
  const engine::Ref<core::Item> item = cell->GetSlot()->GetItem();
  if (!item) return;

  engine::Ref<EquipmentCellView> target;
  for (const engine::Ref<EquipmentCellView>& candidate : equipmentCells) {
    if (!candidate->Takes(item->GetItemType())) continue;
    // A full cell gives way only to a free one: of a full and a free ring cell the free one wins,
    // and of two full ones the first stays and its item is exchanged.
    if (!target || (target->HasStack() && !candidate->HasStack())) target = candidate;
  }
  if (!target) return;
  SwapItem(cell, target);
  descriptionItemView->Hide();
}

void InventoryMenu::TakeOff(engine::Ref<CellView> cell) {
  // The whole stack is offered to the bag, and whatever finds no room stays equipped.
  MoveToBag(*cell->GetSlot(), cell->GetSlot()->Count());
}

}  // namespace ui
