#pragma once

#include "engine/scene/component.h"

namespace world::terrain_system {

/// Not built yet: all of it.
class Terrain : public engine::Component {
 public:
  void UpdateDirt(float /*value*/) {}
};

}  // namespace world::terrain_system
