#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/navigation/nav_grid.h"
#include "engine/navigation/nav_obstacle.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine::detail {

/// How far a polygon may lie above or below the ground that it stands for.
inline constexpr float kHeightTolerance = 0.8f;

/// Detour's mesh of a grid less its obstacles. A change only marks tiles; they are built later.
class CarvedMesh {
 public:
  using Footprint = NavObstacle::Footprint;

  explicit CarvedMesh(const NavGrid& grid);
  ~CarvedMesh();

  void Carve(const Footprint& footprint);
  void Mend(const Footprint& footprint);

  /// Builds up to `limit` of the tiles that are out of date, and gives how many it has.
  int Build(int limit);

  const dtNavMeshQuery& Query() const { return *query; }

 private:
  using TileKey = std::pair<int, int>;

  struct Tile {
    std::vector<NavGrid::Floor> floors;
    std::vector<Footprint> footprints;
  };

  /// Marks the tiles that `footprint` may reach as out of date, and gives them.
  std::vector<Tile*> Disturb(const Footprint& footprint);
  void CutOut(NavGrid::Floor& floor, const Footprint& footprint) const;
  void Replace(NavGrid::Floor floor, int storey);

  NavWalker walker;
  std::map<TileKey, Tile> tiles;
  std::set<TileKey> outdated;
  std::unique_ptr<dtNavMesh> mesh;
  std::unique_ptr<dtNavMeshQuery> query;
};

}  // namespace engine::detail
