#pragma once

#include "engine/scene/component.h"

namespace world::terrain_system {

/// Not built yet: all of it.
class GrassCollider : public engine::Component {
 public:
  void UpdateGrassDirt(float /*value*/) {}
  void UpdateHeightGrass(float /*value*/) {}
};

}  // namespace world::terrain_system
