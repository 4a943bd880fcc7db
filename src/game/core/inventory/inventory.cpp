/*
 * Keeps items as stacks in a row of slots, and adds, removes, counts, expires and copies them.
 * Queries and changes mostly go through `SlotsWhere`, which picks the matching slots first; the
 * changes then work on that snapshot, because a slot's signals run listeners that may alter the
 * inventory midway. Counts that were really added or removed come from the slots, so callers learn
 * of a partial success from the `ChangeResult`.
 */
#include "game/core/inventory/inventory.h"

#include "game/core/items/item.h"
#include "game/core/time/time_tick.h"

namespace core {
namespace {

using SlotList = std::vector<engine::Ref<Slot>>;

/// Inventories are checked once a second, so a stack goes up to that long before its time.
constexpr double kExpirySeconds = 1;

bool IsBusy(const Slot& slot) { return !slot.IsFree(); }

auto Holds(int itemID) {
  return [itemID](const Slot& slot) { return slot.IsEqualsItem(itemID); };
}

// The sum stops at the largest int instead of overflowing.
int SumOfCounts(const SlotList& slots) {
  int sum = 0;
  for (const engine::Ref<Slot> slot : slots) sum = engine::SaturatedSum(sum, slot->Count());
  return sum;
}

engine::Ref<Slot> FirstOf(const SlotList& slots) { return slots.empty() ? nullptr : slots.front(); }

}  // namespace

int Inventory::CountBusySlots() const { return static_cast<int>(SlotsWhere(IsBusy).size()); }

void Inventory::AddSlots(int count) {
  for (int added = 0; added < count; ++added) AddSlot();
}

Slot& Inventory::AddSlot() {
  // The index is taken before the slot is appended, so it equals the slot's place in the row.
  Slot& slot = *slots.emplace_back(MakeSlot(CountSlots()));
  // The listeners capture `this`, so the inventory must stay at its address; its deleted copy
  // operations see to that.
  slot.OnUpdateItem.Add(this, [this](Slot& changed) { OnUpdateItem(changed); });
  slot.OnRemoveItem.Add(this, [this](Slot& changed) { OnRemoveItem(changed); });
  return slot;
}

// The slots made by the constructor come from this version even in a derived class, as virtual
// calls do not reach an override while the base is being built.
std::unique_ptr<Slot> Inventory::MakeSlot(int index) const { return std::make_unique<Slot>(index); }

// `rest` is what still has no place, and shrinks by what each slot reports. Adding 10 where a held
// stack has room for 3 and a free slot takes 5 leaves 2, so `countAdded` is 8.
ChangeResult Inventory::AddItem(FastItem fastItem, bool combine) {
  const int wanted = fastItem.Count();
  FastItem& rest = fastItem;
  if (combine) {
    for (const engine::Ref<Slot> slot : SlotsWhere(Holds(rest.ID()))) {
      if (rest.Count() <= 0) break;
      if (slot) rest.SetCount(rest.Count() - slot->Combine(rest).countAdded);
    }
  }
  for (const engine::Ref<Slot> slot : SlotsWhere(&Slot::IsFree)) {
    if (rest.Count() <= 0) break;
    // An earlier `Add` may have led a listener to fill or destroy this slot since the snapshot, so
    // it is checked again.
    if (!slot || !slot->IsFree() || !Accepts(*slot, rest)) continue;
    rest.SetCount(rest.Count() - slot->Add(rest).countAdded);
  }
  return {.itemID = rest.ID(), .countAdded = wanted - rest.Count()};
}

void Inventory::AddItems(const std::vector<FastItem>& items) {
  for (const FastItem& item : items) AddItem(item, true);
}

ChangeResult Inventory::RemoveItemCount(int itemID, int count) {
  int removed = 0;
  for (const engine::Ref<Slot> slot : SlotsWhere(Holds(itemID))) {
    // A `count` of zero or less ends here before a slot is touched.
    if (removed >= count) break;
    if (slot && slot->IsEqualsItem(itemID))
      removed += slot->RemoveCount(count - removed).countRemoved;
  }
  return {.itemID = itemID, .countRemoved = removed};
}

std::vector<engine::Ref<Item>> Inventory::UpdateInventory() {
  std::vector<engine::Ref<Item>> expired;
  for (const engine::Ref<Slot> slot : SlotsWhere(&Slot::HasLifetime)) {
    // A stack with 0.8 seconds left goes now, while one with 1.5 seconds stays for a later check.
    if (!slot || (slot->Lifetime() - TimeTick::Now()).TotalSeconds() > kExpirySeconds) continue;
    // The item is read before the removal, which empties the slot. An item with two expiring
    // stacks is listed twice.
    expired.push_back(slot->GetItem());
    slot->RemoveCount(slot->Count());
  }
  return expired;
}

void Inventory::Clear() {
  // The number is read before the slots go, so the new row is as long as the old one.
  const int count = CountSlots();
  slots.clear();
  AddSlots(count);
}

// `item` must not be null, since its id is read at once; the same holds for `Contains` with an
// item.
engine::Ref<Slot> Inventory::GetSlot(engine::Ref<Item> item) const {
  return FirstOf(SlotsWhere(Holds(item->ID())));
}

std::vector<engine::Ref<Slot>> Inventory::GetSlotsByType(ItemType itemType) const {
  return SlotsWhere([itemType](const Slot& slot) {
    const engine::Ref<Item> item = slot.GetItem();
    return item && item->GetItemType() == itemType;
  });
}

engine::Ref<Slot> Inventory::GetFirstSlot() const { return FirstOf(SlotsWhere(IsBusy)); }

bool Inventory::Contains(engine::Ref<Item> item) const {
  const engine::Ref<Slot> slot = GetSlot(item);
  return slot && slot->Count() > 0;
}

bool Inventory::Contains(ItemType itemType) const {
  return std::ranges::any_of(slots, [itemType](const auto& slot) {
    return !slot->IsFree() && slot->CloneFastItem().GetItemType() == itemType;
  });
}

int Inventory::GetCount(int itemID) const { return SumOfCounts(SlotsWhere(Holds(itemID))); }

int Inventory::GetCount(ItemType itemType) const { return SumOfCounts(GetSlotsByType(itemType)); }

int Inventory::GetAllCount() const { return SumOfCounts(SlotsWhere(IsBusy)); }

std::vector<FastItem> Inventory::GetFastItems() const {
  std::vector<FastItem> stacks;
  for (const auto& slot : slots) {
    if (!slot->IsFree()) stacks.push_back(slot->CloneFastItem());
  }
  return stacks;
}

std::unique_ptr<Inventory> Inventory::Clone() const {
  // Without combining, stacks of one item stay apart as they were. Gaps are not kept: a row of 5,
  // free, 2 becomes 5, 2, free.
  return Fill(std::make_unique<Inventory>(CountSlots()), false);
}

std::unique_ptr<Inventory> Inventory::Fill(std::unique_ptr<Inventory> copy, bool combine) const {
  for (const auto& slot : slots) copy->AddItem(slot->CloneFastItem(), combine);
  return copy;
}

// The refs do not own the slots, so a caller that sets off signals between them has to check each
// one before use.
std::vector<engine::Ref<Slot>> Inventory::SlotsWhere(
    const std::function<bool(const Slot&)>& fits) const {
  std::vector<engine::Ref<Slot>> found;
  for (const auto& slot : slots) {
    if (fits(*slot)) found.push_back(slot.get());
  }
  return found;
}

}  // namespace core
