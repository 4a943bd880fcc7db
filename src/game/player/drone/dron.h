#pragma once

#include "engine/scene/component.h"

namespace objects {
class BuildZone;
}

namespace player {

/// The player's flying companion. Not built yet: there is none, and it would track nothing.
class Dron : public engine::Component {
 public:
  /// What the tracked quest leads to: an object, or else a zone.
  engine::Ref<engine::Node> Target() const { return {}; }
  engine::Ref<objects::BuildZone> GetBuildZone() const { return {}; }
};

}  // namespace player
