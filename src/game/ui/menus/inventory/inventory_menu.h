#pragma once

#include "game/ui/menus/inventory/bag_menu.h"

namespace ui {

class SubButtonView;

/// The player's own screen: the equipment, and either the bag or the quest items.
class InventoryMenu : public BagMenu {
 public:
  enum class InventoryType { MainInventory, InfinityInventory };

  static void Describe(engine::Fields<InventoryMenu>& fields);

  void Init(engine::Ref<player::PlayerInventory> inventory);
  void UpdateView() override;

  /// Into the first free equipment cell of the item's type, or else the first of that type.
  void Equip(engine::Ref<CellView> cell);
  void TakeOff(engine::Ref<CellView> cell);

 private:
  void OnCreate() override;
  void DescribeCell(engine::Ref<CellView> cell) override;

  void ShowGrid(InventoryType type);
  void UpdateEqupmentCells();
  void UpdateMainCells();

  engine::Ref<SubButtonView> mainInventryButton;
  engine::Ref<SubButtonView> infinityInventoryButton;
  engine::Ref<engine::Label> nameInventory;
  std::vector<engine::Ref<EquipmentCellView>> equipmentCells;  ///< In the order of the slots.

  InventoryType inventoryType = InventoryType::MainInventory;
  Cells cells;
};

}  // namespace ui
