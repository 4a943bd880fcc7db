#pragma once

#include <memory>
#include <vector>

#include "game/core/inventory/slot.h"

namespace core {

/// A row of slots, each capped by its item's catalogue entry. inventory_kinds.h has the others.
class Inventory : public engine::Object {
 public:
  explicit Inventory(int countSlot) { Inventory::AddSlots(countSlot); }
  Inventory(const Inventory&) = delete;
  Inventory& operator=(const Inventory&) = delete;

  // These pass on the signals of every slot.
  engine::Signal<Slot&> OnUpdateItem;
  engine::Signal<Slot&> OnRemoveItem;

  const std::vector<std::unique_ptr<Slot>>& Slots() const { return slots; }
  int CountSlots() const { return static_cast<int>(slots.size()); }
  int CountBusySlots() const;
  virtual void AddSlots(int count);

  /// Tops up the slots that hold the item, if `combine`, and then fills free ones. What does not
  /// fit stays out: it is the stack's count less `countAdded`.
  virtual ChangeResult AddItem(FastItem fastItem, bool combine);
  /// Adds each stack, combining.
  void AddItems(const std::vector<FastItem>& items);
  /// Takes from the first slots first, and no more than there is.
  ChangeResult RemoveItemCount(int itemID, int count);

  /// Removes the stacks that expire within a second, and gives the item of each.
  std::vector<engine::Ref<Item>> UpdateInventory();
  /// Replaces all slots with new ones. The old ones go without a signal.
  void Clear();

  /// The first slot that holds the item.
  engine::Ref<Slot> GetSlot(engine::Ref<Item> item) const;
  std::vector<engine::Ref<Slot>> GetSlotsByType(ItemType itemType) const;
  /// The first busy slot.
  engine::Ref<Slot> GetFirstSlot() const;
  engine::Ref<Slot> GetFirstIsNotEmptySlot() const { return GetFirstSlot(); }

  /// Whether the item's first slot holds at least one.
  bool Contains(engine::Ref<Item> item) const;
  bool Contains(ItemType itemType) const;
  bool IsEmpty() const { return !GetFirstSlot(); }
  int GetCount(int itemID) const;
  int GetCount(ItemType itemType) const;
  int GetAllCount() const;

  /// The stacks of the busy slots: what owners save and menus list.
  virtual std::vector<FastItem> GetFastItems() const;
  /// A new inventory of the same kind, to which the stacks are added in order.
  virtual std::unique_ptr<Inventory> Clone() const;

 protected:
  Slot& AddSlot();
  /// Adds this inventory's stacks to `copy`, and hands it back.
  std::unique_ptr<Inventory> Fill(std::unique_ptr<Inventory> copy, bool combine) const;

 private:
  virtual std::unique_ptr<Slot> MakeSlot(int index) const;
  /// Whether a free slot may start holding the stack.
  virtual bool Accepts(const Slot& /*slot*/, const FastItem& /*stack*/) const { return true; }

  /// The slots as they are now, for a walk during which a listener may add or clear slots.
  std::vector<engine::Ref<Slot>> SlotsWhere(const std::function<bool(const Slot&)>& fits) const;

  std::vector<std::unique_ptr<Slot>> slots;
};

}  // namespace core
