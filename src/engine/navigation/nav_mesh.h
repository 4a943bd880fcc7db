#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/navigation/nav_grid.h"
#include "engine/scene/component.h"

namespace engine {

/// The baked ground of one scene.
class NavMesh : public Asset {
 public:
  static void Describe(Fields<NavMesh>& fields);

  NavGrid ReadGrid() const;

 private:
  std::string file;
};

/// Gives a scene its navigation mesh, which the content compiler bakes from the scenery: the solid
/// colliders that are on and have no `Body`. One surface is in use at a time, the last enabled.
class NavMeshSurface : public Component {
 public:
  static void Describe(Fields<NavMeshSurface>& fields);

  const NavWalker& Walker() const { return walker; }
  /// Those of the colliders that count.
  LayerMask Layers() const { return layers; }

  void Validate(Problems& problems) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  NavWalker walker;
  LayerMask layers = kAllLayers;
  Ref<NavMesh> mesh;  ///< Set by the bake.
};

}  // namespace engine
