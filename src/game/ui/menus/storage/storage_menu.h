#pragma once

#include "game/ui/menus/inventory/bag_menu.h"

namespace objects {
class Container;
}

namespace ui {

/// The player's bag beside a container's contents, to move stacks between them. A stock can be
/// upgraded here too.
class StorageMenu : public BagMenu {
 public:
  static void Describe(engine::Fields<StorageMenu>& fields);

  void Init(engine::Ref<player::PlayerInventory> inventory,
            engine::Ref<objects::Container> container);
  void UpdateView() override;

  // What does not fit stays behind. The player is told, once, if a stack found no room at all.
  void Add(engine::Ref<CellView> cell) { MoveToContainer({cell}); }
  void Take(engine::Ref<CellView> cell) { MoveToPlayer({cell}); }
  void AddAll() { MoveToContainer(playerCells); }
  void TakeAll() { MoveToPlayer(otherCells); }

  /// Charges the cost of the stock's next level, and raises its capacity.
  void Upgrade();

 private:
  void OnCreate() override;
  void DescribeCell(engine::Ref<CellView> cell) override;
  void Drop(engine::Ref<CellView> dragged, engine::Ref<CellView> target) override;

  void MoveToContainer(const Cells& cells);
  void MoveToPlayer(const Cells& cells);
  void MoveStacks(const Cells& cells, core::Inventory& to, std::string_view noRoomKey);
  void OfferUpgrade();

  engine::Ref<engine::Button> addAllButton;
  engine::Ref<engine::Label> nameGO;
  engine::Ref<CellView> otherInventoryCellPrefab;
  engine::Ref<engine::Button> takeAllButton;
  engine::Ref<engine::Button> upgradeButton;

  engine::Ref<objects::Container> otherInventory;
  Cells playerCells;
  Cells otherCells;
};

}  // namespace ui
