#pragma once

#include "engine/scene/component.h"

namespace world::tile_shader {

/// Keeps the `Dirt` of its node as dirty as the `GrassCollider` beside it. A pollution zone reports
/// only to such a stamp, which tiled ground does not read.
class DirtFollower : public engine::Component {
 private:
  void Update() override;
};

}  // namespace world::tile_shader
