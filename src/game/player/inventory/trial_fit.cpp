#include "game/player/inventory/trial_fit.h"

#include "game/player/inventory/player_inventory.h"
#include "game/player/player_data.h"

namespace player {
namespace {

/// `Inventory::Clone` may merge two stacks of an item, and so find room that is not there.
void CopySlots(const core::Inventory& from, core::Inventory& to) {
  for (const auto& slot : from.Slots()) to.Slots()[slot->IndexSlot()]->Add(slot->CloneFastItem());
}

}  // namespace

int Stow(core::FastItem stack, core::Inventory& equipment, core::Inventory& bag) {
  const int equipped = equipment.AddItem(stack, true).countAdded;
  stack.SetCount(stack.Count() - equipped);
  return equipped + bag.AddItem(stack, true).countAdded;
}

TrialFit::TrialFit(const PlayerInventory& inventory)
    : equipment(inventory.Data()->EquipmentSlots()), bag(inventory.MainInvenory()->CountSlots()) {
  CopySlots(*inventory.EquipmentInvenory(), equipment);
  CopySlots(*inventory.MainInvenory(), bag);
}

}  // namespace player
