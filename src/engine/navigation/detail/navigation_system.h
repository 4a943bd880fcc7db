#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/navigation/detail/carved_mesh.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/system.h"

namespace engine {
class NavAgent;
class NavBystander;
}  // namespace engine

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
  /// Changes whenever the polygons do, which leaves paths and polygons of before out of date.
  int Generation() const { return generation; }

  /// The agents that are switched on, oldest first.
  const std::vector<Ref<NavAgent>>& Agents() const { return agents; }
  void Join(NavAgent& agent);
  void Leave(NavAgent& agent);
  /// Those that the agents keep clear of besides each other.
  const std::vector<Ref<NavBystander>>& Bystanders() const { return bystanders; }
  void Join(NavBystander& bystander);
  void Leave(NavBystander& bystander);

  void EndFrame() override;

 private:
  void CatchUp(int tileLimit);
  void Uncarve(Identity obstacle);

  Ref<NavMeshSurface> surface;
  std::optional<CarvedMesh> mesh;
  std::map<Identity, NavObstacle::Footprint> carved;
  std::map<Identity, NavObstacle*> changed;
  std::vector<Ref<NavAgent>> agents;
  std::vector<Ref<NavBystander>> bystanders;
  int generation = 0;
};

}  // namespace engine::detail
