#pragma once

#include <map>
#include <optional>

#include "engine/navigation/detail/carved_mesh.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/system.h"

namespace engine::detail {

/// The mesh in use and the obstacles on it. A few tiles are built each frame, and the rest as soon
/// as a query needs them.
class NavigationSystem : public System {
 public:
  void Use(NavMeshSurface& surface, const NavGrid& grid);
  void Drop(NavMeshSurface& surface);

  void MarkChanged(NavObstacle& obstacle);
  void Remove(NavObstacle& obstacle);

  /// On a mesh that is up to date; none without a mesh.
  const dtNavMeshQuery* Query();
  LayerMask GroundLayers() const { return surface->Layers(); }

  void EndFrame() override;

 private:
  void CatchUp(int tileLimit);
  void Uncarve(Identity obstacle);

  Ref<NavMeshSurface> surface;
  std::optional<CarvedMesh> mesh;
  std::map<Identity, NavObstacle::Footprint> carved;
  std::map<Identity, NavObstacle*> changed;
};

}  // namespace engine::detail
