#pragma once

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

  /// What its next level costs.
  core::Upgrade GetUpgrade() const { return {}; }
};

}  // namespace objects
