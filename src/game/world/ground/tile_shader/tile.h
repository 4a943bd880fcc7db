#pragma once

#include <vector>

#include "engine/models/geometry.h"
#include "engine/scene/component.h"

namespace engine {
class Mesh;
}

namespace world::tile_shader {

/// One square of a tiled ground. Its node has a `MeshRenderer`.
class Tile : public engine::Component {
 public:
  /// In the order of their creation, whether or not they are still active.
  static std::vector<engine::Ref<Tile>> All();

  /// All their triangles as one part, in the world.
  static engine::Geometry Merge(const std::vector<engine::Ref<Tile>>& tiles);

  engine::Ref<engine::Mesh> Mesh() const;

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace world::tile_shader
