#pragma once

#include "game/core/inventory/inventory_kinds.h"

namespace player {

class PlayerInventory;

/// Puts a stack into the equipment, and the rest into the bag. Gives how many went in.
int Stow(core::FastItem stack, core::Inventory& equipment, core::Inventory& bag);

/// A slot-for-slot copy of the player's equipment and bag, to try what would fit.
class TrialFit {
 public:
  explicit TrialFit(const PlayerInventory& inventory);

  /// Gives how many fit. They take up room for the stacks that follow.
  int Add(const core::FastItem& stack) { return Stow(stack, equipment, bag); }

 private:
  core::EquipInventory equipment;
  core::Inventory bag;
};

}  // namespace player
