/*
 * Keeps one stack within its cap and tells listeners about changes. The operations work out how
 * much fits or can be taken, then pass the new count to WriteCount, which stores it and ends in
 * OnUpdateItem or Remove. Results that report the slot's own id are built before that call, since
 * emptying the slot wipes the id.
 */
#include "game/core/inventory/slot.h"

#include "game/core/items/item_manager.h"

namespace core {

engine::Ref<Item> Slot::GetItem() const {
  return IndexItem() == kNoItem ? nullptr : ItemManager::Items()->GetItemByID(IndexItem());
}

int Slot::CapFor(int itemID) const {
  if (itemID == kNoItem) return 0;
  const engine::Ref<Item> item = ItemManager::Items()->GetItemByID(itemID);
  return item ? item->MaxCountOnSlot() : 0;
}

ChangeResult Slot::Add(const FastItem& newFItem) {
  fastItem = newFItem;
  isFree = false;
  // A stack of 15 under a cap of 10 is stored as 10; the caller learns from countAdded that 5 are
  // left over.
  const int count = IndexItem() == kNoItem ? 0 : engine::Clamp(Count(), 0, MaxCount());
  WriteCount(count);
  return {.itemID = newFItem.ID(), .countAdded = count};
}

ChangeResult Slot::AddCount(int count) {
  // A stack above a lowered cap has no room, and must not lose what it holds either.
  const int room = std::max(MaxCount() - Count(), 0);
  const ChangeResult result{.itemID = IndexItem(), .countAdded = std::min(count, room)};
  WriteCount(Count() + result.countAdded);
  return result;
}

ChangeResult Slot::SetCount(int value) {
  const ChangeResult result{.itemID = IndexItem(), .countAdded = std::min(value, MaxCount())};
  WriteCount(result.countAdded);
  return result;
}

ChangeResult Slot::RemoveCount(int value) {
  const ChangeResult result{.itemID = IndexItem(), .countRemoved = std::min(value, Count())};
  WriteCount(Count() - result.countRemoved);
  return result;
}

ChangeResult Slot::Combine(const FastItem& stack) {
  if (!IsEqualsItem(stack.ID())) return {.itemID = stack.ID()};
  return AddCount(stack.Count());
}

// The slot is cleared before the signal, so listeners find it free and can no longer read what it
// held.
void Slot::Remove() {
  isFree = true;
  fastItem = FastItem::None();
  OnRemoveItem(*this);
}

void Slot::WriteCount(int count) {
  fastItem.SetCount(count);
  if (count == 0) {
    Remove();
  } else {
    OnUpdateItem(*this);
  }
}

}  // namespace core
