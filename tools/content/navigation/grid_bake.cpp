/*
 * Turns collider triangles into walkable floors with Recast, one tile at a time. Triangles are
 * first sorted into the tiles they touch or come near, then each tile draws its share into a
 * heightfield, filters it for the walker, and splits what is left into storeys. A tile sees a
 * border of its neighbours' scenery, so that walls just outside it still count. Everything must be
 * added to a tile before its floors are taken, because the filters alter the heightfield.
 */
#include "tools/content/navigation/grid_bake.h"

#include <recastnavigation/Recast.h>

#include "engine/base/error.h"

namespace content {
namespace {

using engine::Bounds;
using engine::NavGrid;
using engine::Vector2Int;
using engine::Vector3;

/// A walker's measures in cells.
struct Measures {
  // Lengths round to the nearest whole cell: if cells were 0.25 wide, a radius of 0.6 would be 2.4
  // cells and become 2. A slope limit of 45 degrees gives a leastUpward of about 0.71.
  explicit Measures(const engine::NavWalker& walker)
      : radius(engine::RoundToInt(walker.radius / NavGrid::kCellSize)),
        height(engine::RoundToInt(walker.height / NavGrid::kCellHeight)),
        climb(engine::RoundToInt(walker.stepHeight / NavGrid::kCellHeight)),
        leastUpward(std::cos(glm::radians(walker.slopeLimit))) {}

  // This must stay declared before border, which is initialised from it.
  int radius;
  int height;
  int climb;
  int border = radius + 3;  ///< How far a tile has to see into its neighbours.
  float leastUpward;        ///< The height of the steepest walkable normal.
};

/// The triangles near one tile, piece by piece.
using TileScenery = std::map<const SceneryPiece*, std::vector<SceneryPiece::Triangle>>;

// A triangle is listed in each tile that its box, widened by the margin, reaches. Tiles with
// nothing near them get no entry, so they are never baked. The keys point into scenery, which has
// to outlive the result.
std::map<std::pair<int, int>, TileScenery> SortIntoTiles(const std::vector<SceneryPiece>& scenery,
                                                         float margin) {
  std::map<std::pair<int, int>, TileScenery> tiles;
  for (const SceneryPiece& piece : scenery) {
    for (const auto& [a, b, c] : piece.triangles) {
      const Vector2Int first = NavGrid::TileAt(glm::min(a, glm::min(b, c)) - margin);
      // A tile's y is its place along the z axis.
      const Vector2Int last = NavGrid::TileAt(glm::max(a, glm::max(b, c)) + margin);
      for (int x = first.x; x <= last.x; ++x) {
        for (int z = first.y; z <= last.y; ++z) tiles[{x, z}][&piece].push_back({a, b, c});
      }
    }
  }
  return tiles;
}

// Holds the heightfield of one tile. Call Add for each piece, then AppendFloors once.
class TileBake {
 public:
  /// `heights` holds the whole scenery, so that all tiles round heights alike.
  TileBake(Vector2Int tile, const Bounds& heights, const Measures& walker)
      : tile(tile), walker(walker) {
    const Vector3 margin = engine::Flat(Vector3(walker.border * NavGrid::kCellSize));
    // The margin matches the border cells that Prepare adds on both sides. The extra unit below
    // and above gives the field some height even when the scenery is one flat plane.
    area = {NavGrid::CornerOf(tile, heights.min.y - 1) - margin,
            NavGrid::CornerOf(tile + 1, heights.max.y + 1) + margin};
    Prepare(solid);
  }

  void Add(const std::vector<SceneryPiece::Triangle>& triangles, bool isFilled) {
    if (!isFilled) return Rasterize(triangles, solid);

    // Left hollow, a tall box would have a floor to walk on inside it.
    rcHeightfield shell;
    // The shell has the same size and origin as solid, so a cell means the same column in both.
    Prepare(shell);
    Rasterize(triangles, shell);
    for (int cell = 0; cell < shell.width * shell.height; ++cell) {
      const rcSpan* lowest = shell.spans[cell];
      if (!lowest) continue;
      // Spans are linked from bottom to top. A box with spans 0 to 1 and 20 to 21 in a column
      // becomes one span from 0 to 21, walkable if its top is. This holds only for convex pieces,
      // whose columns have no real gaps.
      const rcSpan* highest = lowest;
      while (highest->next) highest = highest->next;
      // Columns are stored row by row: in a field 10 wide, cell 23 is x 3, z 2.
      Require(rcAddSpan(&context, solid, cell % shell.width, cell / shell.width, lowest->smin,
                        highest->smax, highest->area, walker.climb));
    }
  }

  void AppendFloors(std::vector<NavGrid::Floor>& floors) {
    // This filter can make a low obstacle walkable, so it runs before the headroom filter, which
    // then has the last word.
    rcFilterLowHangingWalkableObstacles(&context, walker.climb, solid);
    rcFilterWalkableLowHeightSpans(&context, walker.height, solid);
    rcCompactHeightfield open;
    Require(rcBuildCompactHeightfield(&context, walker.height, walker.climb, solid, open));
    // Afterwards the area is where the walker's centre may be, not its edge. Walls in the border
    // have to be present by now, or floors would run too close to them at the tile's edges.
    Require(rcErodeWalkableArea(&context, walker.radius, open));
    rcHeightfieldLayerSet storeys;
    Require(rcBuildHeightfieldLayers(&context, open, walker.border, walker.height, storeys));

    // Recast leaves the border out of the layers, so neighbouring tiles do not overlap. Heights in
    // a layer count from its own lowest point, which is why bmin is kept. A tile without walkable
    // ground has no layers and adds no floors.
    for (const rcHeightfieldLayer& storey : std::span(storeys.layers, storeys.nlayers)) {
      NavGrid::Floor floor{tile, storey.bmin[1], storey.bmax[1]};
      std::copy_n(storey.heights, floor.heights.size(), floor.heights.begin());
      std::copy_n(storey.areas, floor.areas.size(), floor.areas.begin());
      std::copy_n(storey.cons, floor.links.size(), floor.links.begin());
      floors.push_back(floor);
    }
  }

 private:
  void Require(bool isDone) const {
    if (!isDone) throw engine::Error("navigation tile {}, {} is too intricate", tile.x, tile.y);
  }

  void Prepare(rcHeightfield& field) {
    const int side = NavGrid::kTileCells + 2 * walker.border;
    Require(rcCreateHeightfield(&context, field, side, side, &area.min.x, &area.max.x,
                                NavGrid::kCellSize, NavGrid::kCellHeight));
  }

  void Rasterize(const std::vector<SceneryPiece::Triangle>& triangles, rcHeightfield& field) {
    for (const auto& [a, b, c] : triangles) {
      // Colliders are solid from both sides, so the winding does not matter.
      const Vector3 normal = glm::cross(b - a, c - a);
      // Scaling the limit by the length saves normalising. A triangle without area has a zero
      // normal, and 0 > 0 makes it unwalkable. Steep triangles are still drawn, since they block
      // the way.
      const bool isWalkable = std::abs(normal.y) > walker.leastUpward * glm::length(normal);
      Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x,
                                  isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, field,
                                  walker.climb));
    }
  }

  Vector2Int tile;
  Measures walker;
  Bounds area;
  // False switches off Recast's logging and timers.
  rcContext context{false};
  rcHeightfield solid;
};

}  // namespace

NavGrid BakeNavGrid(const std::vector<SceneryPiece>& scenery, const engine::NavWalker& walker) {
  const Measures measures(walker);
  Bounds all;
  // The bounds of all pieces are needed before the first tile, as each tile takes its vertical
  // range from them.
  for (const SceneryPiece& piece : scenery) all = all.Including(piece.bounds);

  NavGrid grid{walker};
  for (const auto& [key, pieces] : SortIntoTiles(scenery, measures.border * NavGrid::kCellSize)) {
    TileBake bake({key.first, key.second}, all, measures);
    for (const auto& [piece, triangles] : pieces) bake.Add(triangles, piece->isFilled);
    bake.AppendFloors(grid.floors);
  }
  return grid;
}

}  // namespace content
