// How the player's inventories come out of the save, and how their changes go back into it.

#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/inventory/inventory_kinds.h"
#include "game/core/items/item_manager.h"
#include "game/core/save/data.h"
#include "game/online/leaderboard/leaderboard_manager.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_data.h"
#include "game/quests/quests_manager.h"
#include "game/session/save_manager.h"

namespace player {
namespace {

using core::FastItem;
using core::save::Stacks;

constexpr int kFirstQuestSlots = 24;

core::save::Inventory& Saved() { return session::SaveManager::GetData().Inventory(); }

/// Puts each saved stack into the slot of its index. Items that the catalogue lacks stay out.
void Fill(core::Inventory& inventory, const Stacks& saved) {
  for (const auto& slot : inventory.Slots()) {
    // The saved list may be shorter than the inventory, as it grows only when `Put` needs it to.
    const FastItem* stack = saved[slot->IndexSlot()];
    if (stack && core::ItemManager::Items()->GetItemByID(stack->ID())) slot->Add(*stack);
  }
}

void Put(Stacks& saved, const core::Slot& slot) {
  while (saved.Count() <= slot.IndexSlot()) saved.Add(FastItem::None());
  // The list has been padded with empty stacks, so that each index stays that of its slot. With 2
  // stacks saved, a change in slot 4 first adds indexes 2, 3 and 4.
  saved.Set(slot.IndexSlot(), slot.CloneFastItem());
}

void Store(Stacks& saved, const core::Slot& slot) {
  quests::QuestsManager::UpdateQuests();
  // The stack must be in the save data before `Save` runs, or the change would wait for the next
  // save.
  Put(saved, slot);
  session::SaveManager::Save(true, true);
}

/// Whether every saved stack stands at the index of the slot that holds its item.
bool IsInSlotOrder(const Stacks& saved, const core::Inventory& money) {
  for (int index = 0; index < saved.Count(); ++index) {
    const int itemID = saved[index]->ID();
    // An empty stack holds no currency, so its place does not matter.
    if (itemID == core::kNoItem) continue;
    // The bound is tested first, as the list may be longer than the inventory.
    if (index >= money.CountSlots() || !money.Slots()[index]->IsEqualsItem(itemID)) return false;
  }
  return true;
}

}  // namespace

void PlayerInventory::LoadInventories() {
  // The size is kept apart from the stacks, since `Fill` goes by the slots and would pass over a
  // stack beyond the last one.
  mainInvenory = std::make_unique<core::Inventory>(Saved().CountMainInventory());
  Fill(*mainInvenory, Saved().MainInventory());

  equipmentInvenory = std::make_unique<core::EquipInventory>(data->EquipmentSlots());
  Fill(*equipmentInvenory, Saved().EquipmentInvenory());

  // Makes room for each saved stack: 30 of them get 30 slots, while 5 still get 24.
  infinityInvenory = std::make_unique<core::InfinityInventory>(
      std::max(Saved().InfinityInventory().Count(), kFirstQuestSlots));
  Fill(*infinityInvenory, Saved().InfinityInventory());

  LoadMoney();
}

void PlayerInventory::LoadMoney() {
  Stacks& saved = Saved().MoneyInventory();
  moneyInventory =
      std::make_unique<core::StockInentory>(core::ItemType::Money, std::numeric_limits<int>::max());
  // Money is added by item and not by index, so a stack saved at the wrong index still counts.
  for (const FastItem& stack : saved) moneyInventory->AddItem(stack, true);
  if (IsInSlotOrder(saved, *moneyInventory)) return;

  // A change is saved at its slot's index, where it would wipe out another currency.
  for (const auto& slot : moneyInventory->Slots()) Put(saved, *slot);
  // Stacks beyond the last slot have already been added above. Left in the list, they would be
  // counted again at the next load.
  for (int index = moneyInventory->CountSlots(); index < saved.Count(); ++index) {
    saved.Set(index, FastItem::None());
  }
}

void PlayerInventory::SaveEveryChange() {
  // Removal is watched too, or an item taken out would be back after a load.
  const auto watch = [this](core::Inventory& inventory, auto listener) {
    inventory.OnUpdateItem.Add(this, listener);
    inventory.OnRemoveItem.Add(this, listener);
  };
  watch(*mainInvenory, &PlayerInventory::OnChangeItemInMainInventory);
  watch(*infinityInvenory, &PlayerInventory::OnChangeItemInInfinityInventory);
  watch(*equipmentInvenory, &PlayerInventory::OnChangeItemInEquipmentInvenory);
  watch(*equipmentInvenory, &PlayerInventory::OnEquipItem);
  watch(*moneyInventory, &PlayerInventory::OnChangeMoneyInvenory);
}

void PlayerInventory::OnChangeItemInMainInventory(core::Slot& slot) {
  Store(Saved().MainInventory(), slot);
}

void PlayerInventory::OnChangeItemInInfinityInventory(core::Slot& slot) {
  Store(Saved().InfinityInventory(), slot);
}

void PlayerInventory::OnChangeItemInEquipmentInvenory(core::Slot& slot) {
  Store(Saved().EquipmentInvenory(), slot);
}

void PlayerInventory::OnChangeMoneyInvenory(core::Slot& slot) {
  Stacks& saved = Saved().MoneyInventory();
  const FastItem* before = saved[slot.IndexSlot()];
  // The save still holds the old count, so this must come before `Store`. From 100 to 130 gives
  // 30, and from 100 to 80 gives -20. A missing or negative old count is taken as 0.
  const int addCount = slot.Count() - (before ? std::max(before->Count(), 0) : 0);

  const core::Item& money = *slot.GetItem();
  core::EventBus::RaiseEvent(&core::IMetricaHandler::ReportEvent, "ADD " + money.NamKey(),
                             std::to_string(addCount));
  // Spending does not lower the score in the competition.
  if (addCount > 0 && money.GetMoneyType() == core::MoneyType::Soft) {
    online::LeaderboardManager::AddCompetition(addCount);
  }

  Store(saved, slot);
  OnMoneyItem(slot);
}

}  // namespace player
