/*
 * Finds the free cell of a build zone that is nearest to a person standing in a footprint, and
 * puts them there. Someone outside the footprint is not moved, nor is anyone when no cell is free.
 */
#include "game/ui/world_menus/building/step_aside.h"

#include <limits>

#include "game/objects/building/build_zone.h"
#include "game/objects/grid/build_collider.h"
#include "game/objects/grid/level_grid.h"
#include "game/world/locations/level_manager.h"

namespace ui {
namespace {

/// Across a person, in units: one who stands at the edge of a footprint stands in it too.
constexpr float kPersonWidth = 0.8f;

}  // namespace

void StepAside(engine::Node& person, const objects::BuildCollider& footprint,
               const objects::BuildZone& zone) {
  // A copy, so distances are still measured from the starting point after the person has been
  // moved.
  const engine::Vector3 from = person.Position();
  if (!footprint.IsContains(from, engine::Vector3(kPersonWidth, 0, kPersonWidth))) return;

  const objects::Grid& grid = world::LevelManager::Grid()->GetGrid();
  float nearest = std::numeric_limits<float>::max();
  for (const objects::GridObject* cell : grid.GetAllCells(zone.Center(), zone.Size())) {
    engine::Vector3 place = grid.GetWorldPosition(cell->GetPosition().x, cell->GetPosition().y);
    // Keeps the person's own height, so only the distance across the ground counts.
    place.y = from.y;
    if (!cell->IsFree() || glm::distance(place, from) >= nearest) continue;
    nearest = glm::distance(place, from);
    // Each nearer cell moves them again: free cells at 3, 5 and 2 units move them to the first,
    // then to the third.
    person.SetPosition(place);
  }
}

}  // namespace ui
