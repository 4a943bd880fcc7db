#pragma once

#include "game/core/inventory/inventory.h"

namespace core {

/// One slot for each entry of `itemTypes`, which only starts a stack of that type.
class EquipInventory : public Inventory {
 public:
  explicit EquipInventory(std::vector<ItemType> itemTypes);

  std::unique_ptr<Inventory> Clone() const override;

 private:
  bool Accepts(const Slot& slot, const FastItem& stack) const override;

  std::vector<ItemType> itemTypes;
};

/// Takes everything: its slots have no cap, and it grows one when it has to.
class InfinityInventory : public Inventory {
 public:
  explicit InfinityInventory(int countSlot);

  /// What goes into a newly grown slot is held, but not counted in the result.
  ChangeResult AddItem(FastItem fastItem, bool combine) override;
  std::unique_ptr<Inventory> Clone() const override;

 private:
  std::unique_ptr<Slot> MakeSlot(int index) const override;
};

/// Slots with one cap for every item, such as those for fuel or water.
class SelectedCountSlotInventory : public Inventory {
 public:
  SelectedCountSlotInventory(int countSlot, int maxCountInSlot);

  /// Counts above the new cap stay.
  void SetMaxCountInSlot(int count);

  /// Lists the free slots too, as `FastItem::None()`.
  std::vector<FastItem> GetFastItems() const override;
  std::unique_ptr<Inventory> Clone() const override;

 private:
  std::unique_ptr<Slot> MakeSlot(int index) const override;

  int maxCountInSlot;
};

/// One permanent slot for each catalogue item of a set of types, such as the player's money.
class StockInentory : public Inventory {
 public:
  StockInentory(ItemType itemTypes, int maxCountInSlot);

  int MaxCountInSlot() const { return maxCountInSlot; }
  /// Counts above the new cap stay.
  void UpdateMaxCountInSlot(int count);

  /// Any count but 0 adds one more slot for each item.
  void AddSlots(int count) override;
  std::unique_ptr<Inventory> Clone() const override;

 private:
  std::unique_ptr<Slot> MakeSlot(int index) const override;

  ItemType itemTypes;
  int maxCountInSlot;
};

}  // namespace core
