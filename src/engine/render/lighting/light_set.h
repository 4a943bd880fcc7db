#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class MeshRenderer;
class Texture;

/// Has the content compiler bake the `isBaked` lights on and below its node into a light map for
/// the meshes below `surfaces`. Several sets may share their surfaces; enabling one shows its
/// light.
///
/// The light is kept at the vertices, so large floors and walls need one about every unit.
class LightSet : public Component {
 public:
  static void Describe(Fields<LightSet>& fields);

  const std::vector<Ref<Texture>>& LightMaps() const { return lightMaps; }

  /// The lit renderers, in the order in which their vertices lie in the light map.
  std::vector<Ref<MeshRenderer>> Surfaces() const;

 private:
  void OnCreate() override;
  void OnEnable() override;

  Ref<Node> surfaces;
  std::vector<Ref<Texture>> lightMaps;  ///< Set by the bake.
};

}  // namespace engine
