#pragma once

#include "engine/scene/component.h"

namespace objects {

/// Where building is allowed. Not built yet: all of it.
class BuildZone : public engine::Component {
 public:
  engine::Vector3 Size() const { return {}; }
};

}  // namespace objects
