#pragma once

#include "engine/scene/component.h"

namespace world {

/// Tidies the tiles below its node when asked. It does nothing by itself.
class FixTiles : public engine::Component {
 public:
  static void Describe(engine::Fields<FixTiles>& fields);

  /// To the nearest multiple of 0.5; from halfway, to the whole number.
  static float RoundToHalf(float num);

  /// Snaps each child to half units and whole degrees, in the world.
  void FixCoordinates();

  /// Destroys each node below this one that stands where an earlier one does, with its children.
  void DeleteDuplicates();
};

}  // namespace world
