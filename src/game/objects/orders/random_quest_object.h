#pragma once

#include <string_view>

#include "game/core/catalogue/resurces.h"
#include "game/objects/interactive_object.h"

namespace objects {

/// The order board. Its level is the level of the farm. Not built yet: its orders and upgrades.
class RandomQuestObject : public InteractiveObject {
 public:
  /// The first one of the location, if it has one.
  static engine::Ref<RandomQuestObject> First() {
    const auto boards = AllOf<RandomQuestObject>();
    return boards.empty() ? nullptr : boards.front();
  }

  /// Whether it offers an order of that character. Not built yet: it offers none.
  bool IsContainsNPCOrder(std::string_view /*conversantName*/) const { return false; }
  /// The money that its orders pay. Not built yet: they pay nothing.
  engine::Ref<core::Item> RewardGold() const { return {}; }

  /// What its next level costs.
  core::Upgrade GetUpgrade() const { return {}; }
};

}  // namespace objects
