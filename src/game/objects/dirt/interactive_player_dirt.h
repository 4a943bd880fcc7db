#pragma once

#include "game/core/inventory/inventory_kinds.h"
#include "game/objects/interactive_object.h"

namespace objects {

/// A pile of items that the player has dropped.
/// Not built yet: it only holds them. It is not saved, cannot be used and never turns into trash.
class InteractivePlayerDirt : public InteractiveObject {
 public:
  /// Makes a new pile of the stack.
  void Spawn(core::FastItem fitem) { inventory.AddItem(std::move(fitem), true); }

  bool IsTrash() const { return false; }
  core::Inventory& GetInventory() { return inventory; }

 private:
  core::InfinityInventory inventory{0};
};

}  // namespace objects
