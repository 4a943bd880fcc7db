#pragma once

#include "engine/scene/component.h"

namespace world {

/// Not built yet: all of it.
class DaySystem : public engine::Component {
 public:
  void UpdateValue(float /*value*/) {}
};

}  // namespace world
