#pragma once

#include <string>

#include "engine/base/fields/fields_fwd.h"
#include "game/core/items/fast_item.h"
#include "game/core/save/tree/data_collection.h"
#include "game/core/save/tree/value_data.h"

namespace core::save {

/// One stack for each slot, in slot order. A free slot holds the empty stack.
using Stacks = DataCollection<FastItem>;

/// All that the player carries.
class Inventory : public SaveData {
 public:
  static void Describe(engine::Fields<Inventory>& fields);

  Inventory() : SaveData("inventory") {}

  Stacks& MainInventory() { return mainInventory; }
  Stacks& EquipmentInvenory() { return equipmentInvenory; }
  Stacks& InfinityInventory() { return infinityInventory; }
  Stacks& MoneyInventory() { return moneyInventory; }

  /// The slots of the bag. Whatever a damaged save says, it is a number that can be built.
  int CountMainInventory() const;
  void SetCountMainInventory(int value);

  /// Timestamp of the last refill of tickets; empty before the first.
  const std::string& LastUpdateCountTickets() const { return lastUpdateCountTickets.value; }
  void SetLastUpdateCountTickets(std::string value);

 private:
  Stacks mainInventory{PathOf("mainInventory.data")};
  Stacks equipmentInvenory{PathOf("equipmentInvenory.data")};
  Stacks infinityInventory{PathOf("infinityInventory.data")};
  Stacks moneyInventory{PathOf("moneyInventory.data")};
  IntValue countMainInventory;
  StringValue lastUpdateCountTickets;
};

}  // namespace core::save
