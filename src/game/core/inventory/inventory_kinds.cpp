/*
 * Gives each kind of inventory its own slots and its own way of taking items in. Kinds with their
 * own MakeSlot add slots in the constructor body, where that override is already in force and the
 * cap it reads is set. Each Clone builds an inventory of the same kind from the current settings
 * and hands it to Fill. A changed cap must reach both the member, used for later slots, and the
 * slots that exist.
 */
#include "game/core/inventory/inventory_kinds.h"

#include "game/core/items/item_manager.h"

namespace core {

// A base constructor cannot make a derived kind's slots, so the kinds with slots of their own start
// with none and add them afterwards.

EquipInventory::EquipInventory(std::vector<ItemType> itemTypes)
    : Inventory(static_cast<int>(itemTypes.size())), itemTypes(std::move(itemTypes)) {}

std::unique_ptr<Inventory> EquipInventory::Clone() const {
  return Fill(std::make_unique<EquipInventory>(itemTypes), true);
}

// Types are compared for equality, not as a mask. The index test keeps a slot past the end of the
// list from reading beyond it: with two types, slot 2 accepts nothing.
bool EquipInventory::Accepts(const Slot& slot, const FastItem& stack) const {
  return slot.IndexSlot() < std::ssize(itemTypes) &&
         itemTypes[slot.IndexSlot()] == stack.GetItemType();
}

InfinityInventory::InfinityInventory(int countSlot) : Inventory(0) { AddSlots(countSlot); }

ChangeResult InfinityInventory::AddItem(FastItem fastItem, bool combine) {
  // Joined to another stack, it would lose its own contents or its date.
  const bool isUnique = fastItem.HasLifetime() || !fastItem.AdditiveItems().empty();
  const ChangeResult result = Inventory::AddItem(fastItem, combine && !isUnique);
  // The parameter is this method's own copy, so its count can be cut to what found no place. Of 10
  // units with 4 placed, 6 go into a grown slot and the result still says 4.
  fastItem.SetCount(fastItem.Count() - result.countAdded);
  if (fastItem.Count() > 0) AddSlot().Add(fastItem);
  return result;
}

std::unique_ptr<Inventory> InfinityInventory::Clone() const {
  return Fill(std::make_unique<InfinityInventory>(CountSlots()), true);
}

std::unique_ptr<Slot> InfinityInventory::MakeSlot(int index) const {
  return std::make_unique<InfinitySlot>(index);
}

SelectedCountSlotInventory::SelectedCountSlotInventory(int countSlot, int maxCountInSlot)
    : Inventory(0), maxCountInSlot(maxCountInSlot) {
  AddSlots(countSlot);
}

void SelectedCountSlotInventory::SetMaxCountInSlot(int count) {
  maxCountInSlot = count;
  // The cast relies on MakeSlot giving this kind MaxSlot objects.
  for (const auto& slot : Slots()) static_cast<MaxSlot&>(*slot).SetCountInSlot(count);
}

std::vector<FastItem> SelectedCountSlotInventory::GetFastItems() const {
  std::vector<FastItem> stacks;
  for (const auto& slot : Slots()) stacks.push_back(slot->CloneFastItem());
  return stacks;
}

std::unique_ptr<Inventory> SelectedCountSlotInventory::Clone() const {
  return Fill(std::make_unique<SelectedCountSlotInventory>(CountSlots(), maxCountInSlot), true);
}

std::unique_ptr<Slot> SelectedCountSlotInventory::MakeSlot(int index) const {
  return std::make_unique<MaxSlot>(index, maxCountInSlot);
}

StockInentory::StockInentory(ItemType itemTypes, int maxCountInSlot)
    : Inventory(0), itemTypes(itemTypes), maxCountInSlot(maxCountInSlot) {
  StockInentory::AddSlots(1);
}

void StockInentory::UpdateMaxCountInSlot(int count) {
  maxCountInSlot = count;
  for (const auto& slot : Slots()) static_cast<StockSlot&>(*slot).UpdateMaxCountInSlot(count);
}

void StockInentory::AddSlots(int count) {
  if (count == 0) return;
  for (const engine::Ref<Item> item : ItemManager::Items()->GetItemsByType(itemTypes)) {
    // A stack of 0 still marks the slot: Add stores the item, then the zero count leads to
    // StockSlot::Remove, which announces but clears nothing. A plain Slot would end up free again.
    AddSlot().Add(item->GetFastItem(0));
  }
}

std::unique_ptr<Inventory> StockInentory::Clone() const {
  return Fill(std::make_unique<StockInentory>(itemTypes, maxCountInSlot), true);
}

std::unique_ptr<Slot> StockInentory::MakeSlot(int index) const {
  return std::make_unique<StockSlot>(index, maxCountInSlot);
}

}  // namespace core
