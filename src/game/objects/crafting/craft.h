#pragma once

#include <string>

#include "engine/base/fields_fwd.h"

namespace objects {

/// The job of a crafting station, as it is saved. A default one is a finished job of nothing.
/// Not built yet: starting, ticking, boosting and catching up, which work on the station.
struct Craft {
  static void Describe(engine::Fields<Craft>& fields);

  bool IsFinish() const { return needCount <= 0; }

  int recipeID = 0;
  std::string lastUpdateCraftTime;  ///< Timestamp of the last tick.
  /// Timestamp that craft time is counted from. It moves on while the station has no fuel.
  std::string startCraftTime;
  int craftProgress = 0;  ///< Strokes of hand-crafting made on the current unit.
  int needCount = 0;      ///< Units still to make.
  int maxCount = 0;       ///< Units ordered.
  bool isBoost = false;
};

}  // namespace objects
