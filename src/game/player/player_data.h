#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "game/core/items/fast_item.h"

namespace player {

/// The tuning of the player. Not built yet: all but what a new save needs.
class PlayerData : public engine::Asset {
 public:
  static void Describe(engine::Fields<PlayerData>& fields);

  bool UseDevURL() const { return useDevURL; }  ///< Whether to play on the development server.
  int MaxEnergy() const { return maxEnergy; }
  int StartSlotMainInventory() const { return startSlotMainInventory; }

  /// What a new player starts with: gold, crystals and tickets, in that order.
  std::vector<core::FastItem> MoneyInventory() const;

 private:
  bool useDevURL = false;
  int maxEnergy = 100;
  int startSlotMainInventory = 8;
};

}  // namespace player
