/*
 * Gathers changes to obstacles and applies them to the mesh together, a few tiles at the end of a
 * frame or all of them for a query. `carved` keeps the footprint last cut for each obstacle,
 * because mending needs that one and not the present one.
 */
#include "engine/navigation/detail/navigation_system.h"

#include <climits>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_bystander.h"

namespace engine::detail {
namespace {

constexpr int kTilesPerFrame = 4;

}  // namespace

void NavigationSystem::Use(NavMeshSurface& newSurface, const NavGrid& grid) {
  surface = &newSurface;
  mesh.emplace(grid);
  ++generation;
  // A new mesh has nothing cut out, so the known footprints are carved again.
  for (const auto& [obstacle, footprint] : carved) mesh->Carve(footprint);
}

void NavigationSystem::Drop(NavMeshSurface& oldSurface) {
  // Another surface may have taken over, whose mesh must stay.
  if (surface != &oldSurface) return;
  mesh.reset();
  ++generation;
}

void NavigationSystem::Join(NavAgent& agent) { agents.emplace_back(&agent); }

void NavigationSystem::Leave(NavAgent& agent) { std::erase(agents, Ref<NavAgent>(&agent)); }

void NavigationSystem::Join(NavBystander& bystander) { bystanders.emplace_back(&bystander); }

void NavigationSystem::Leave(NavBystander& bystander) {
  std::erase(bystanders, Ref<NavBystander>(&bystander));
}

void NavigationSystem::MarkChanged(NavObstacle& obstacle) {
  changed[obstacle.GetIdentity()] = &obstacle;
}

void NavigationSystem::Remove(NavObstacle& obstacle) {
  changed.erase(obstacle.GetIdentity());
  Uncarve(obstacle.GetIdentity());
}

const dtNavMeshQuery* NavigationSystem::Query() {
  CatchUp(INT_MAX);
  return mesh ? &mesh->Query() : nullptr;
}

void NavigationSystem::EndFrame() { CatchUp(kTilesPerFrame); }

void NavigationSystem::CatchUp(int tileLimit) {
  if (!mesh) return;
  // Without a mesh this is not reached, and changes wait for the next one.
  for (const auto& [identity, obstacle] : std::exchange(changed, {})) {
    Uncarve(identity);
    mesh->Carve(carved[identity] = obstacle->GetFootprint());
  }
  if (mesh->Build(tileLimit) > 0) ++generation;
}

void NavigationSystem::Uncarve(Identity obstacle) {
  const auto entry = carved.extract(obstacle);
  if (entry && mesh) mesh->Mend(entry.mapped());
}

}  // namespace engine::detail
