#pragma once

#include "engine/scene/component.h"

namespace objects {

/// The footprint of an object. Not built yet: all of it.
class BuildCollider : public engine::Component {
 public:
  float Radius() const { return 0; }
};

}  // namespace objects
