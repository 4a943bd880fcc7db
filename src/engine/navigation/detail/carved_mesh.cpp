/*
 * Keeps a Detour mesh in step with a grid and the footprints cut out of it. `Carve` and `Mend`
 * only edit the footprint lists of the tiles in reach and mark those tiles; `Build` then makes
 * each marked tile anew. It always starts from the grid's untouched floors, which is how the
 * ground returns once a footprint is gone.
 */
#include "engine/navigation/detail/carved_mesh.h"

#include <bit>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace engine::detail {
namespace {

// Detour reserves this many polygons for each tile, so `Polygons::Build` refuses a floor with
// more.
constexpr int kMaxPolygonsInTile = 128;
constexpr int kSearchNodes = 8192;
constexpr float kOutlineError = 1.1f;  ///< How many cells an edge may stray from the grid.

/// The polygons of one floor of a tile, by way of the tile cache's builder.
struct Polygons {
  ~Polygons() {
    dtFreeTileCacheContourSet(&allocator, contours);
    dtFreeTileCachePolyMesh(&allocator, mesh);
  }

  // Each step works on the result of the one before, and the first failure ends the chain. `climb`
  // is in cells of height, and `regions` is only scratch space.
  bool Build(NavGrid::Floor& floor, int climb) {
    dtTileCacheLayerHeader header{.width = NavGrid::kTileCells, .height = NavGrid::kTileCells};
    NavGrid::Floor::Cells regions;
    dtTileCacheLayer layer{
        &header, 0, floor.heights.data(), floor.areas.data(), floor.links.data(), regions.data()};
    return dtStatusSucceed(dtBuildTileCacheRegions(&allocator, layer, climb)) &&
           dtStatusSucceed(
               dtBuildTileCacheContours(&allocator, layer, climb, kOutlineError, *contours)) &&
           dtStatusSucceed(dtBuildTileCachePolyMesh(&allocator, *contours, *mesh)) &&
           mesh->npolys <= kMaxPolygonsInTile;
  }

  // Declared first, because the two members below are allocated with it.
  dtTileCacheAlloc allocator;
  dtTileCacheContourSet* contours = dtAllocTileCacheContourSet(&allocator);
  dtTileCachePolyMesh* mesh = dtAllocTileCachePolyMesh(&allocator);
};

}  // namespace

CarvedMesh::CarvedMesh(const NavGrid& grid)
    : walker(grid.walker),
      mesh(std::make_unique<dtNavMesh>()),
      query(std::make_unique<dtNavMeshQuery>()) {
  // A tile may have several floors, one above the other. All tiles start out of date, so the mesh
  // is empty until `Build` is called.
  for (const NavGrid::Floor& floor : grid.floors) {
    tiles[{floor.tile.x, floor.tile.y}].floors.push_back(floor);
    outdated.emplace(floor.tile.x, floor.tile.y);
  }
  // Each floor takes a Detour tile of its own, and their number is rounded up to a power of two: 5
  // floors reserve 8.
  const dtNavMeshParams params{.tileWidth = NavGrid::kTileSize,
                               .tileHeight = NavGrid::kTileSize,
                               .maxTiles = static_cast<int>(std::bit_ceil(grid.floors.size())),
                               .maxPolys = kMaxPolygonsInTile};
  if (dtStatusFailed(mesh->init(&params)) ||
      dtStatusFailed(query->init(mesh.get(), kSearchNodes))) {
    throw Error("a navigation mesh of {} tiles is too large", grid.floors.size());
  }
}

// Defined here because deleting the Detour objects needs their full types, which the header only
// declares.
CarvedMesh::~CarvedMesh() = default;

void CarvedMesh::Carve(const Footprint& footprint) {
  for (Tile* tile : Disturb(footprint)) tile->footprints.push_back(footprint);
}

// Takes out one equal footprint per tile, so a second obstacle of the same shape and place stays
// cut. The footprint must equal the one that was carved.
void CarvedMesh::Mend(const Footprint& footprint) {
  for (Tile* tile : Disturb(footprint)) {
    const auto found = std::ranges::find(tile->footprints, footprint);
    if (found != tile->footprints.end()) tile->footprints.erase(found);
  }
}

std::vector<CarvedMesh::Tile*> CarvedMesh::Disturb(const Footprint& footprint) {
  // Half the diagonal covers the box at any yaw: half sizes of 3 and 4 reach 5, plus both radii.
  const Vector3 reach(glm::length(Flat(footprint.halfSize)) + footprint.radius + walker.radius);
  const Vector2Int first = NavGrid::TileAt(footprint.center - reach);
  const Vector2Int last = NavGrid::TileAt(footprint.center + reach);
  std::vector<Tile*> found;
  // Keys are sorted by x and then z, so the walk starts at the first column in reach and ends
  // after the last.
  for (auto each = tiles.lower_bound({first.x, first.y}); each != tiles.end(); ++each) {
    const auto [x, z] = each->first;
    if (x > last.x) break;
    if (z < first.y || z > last.y) continue;
    outdated.insert(each->first);
    found.push_back(&each->second);
  }
  return found;
}

int CarvedMesh::Build(int limit) {
  int built = 0;
  for (; built < limit && !outdated.empty(); ++built) {
    // Taking the key out marks the tile as up to date.
    const Tile& tile = tiles.at(outdated.extract(outdated.begin()).value());
    int storey = 0;
    // Each floor is copied, so that cutting leaves the stored one whole. Its place in the list is
    // its storey, the same at every build, by which `Replace` finds the old tile.
    for (NavGrid::Floor floor : tile.floors) {
      for (const Footprint& footprint : tile.footprints) CutOut(floor, footprint);
      Replace(floor, storey++);
    }
  }
  return built;
}

void CarvedMesh::CutOut(NavGrid::Floor& floor, const Footprint& footprint) const {
  // The turn back by the yaw lines the box up with the axes, so plain comparisons with its half
  // size will do.
  const Quaternion toLocal = Euler(0, -footprint.yaw, 0);
  const Vector3 corner = NavGrid::CornerOf(floor.tile, floor.bottom) - footprint.center;
  for (int cell = 0; cell < std::ssize(floor.areas); ++cell) {
    const int row = cell / NavGrid::kTileCells;
    const Vector3 offset(NavGrid::kCellSize * (cell % NavGrid::kTileCells + 0.5f),
                         NavGrid::kCellHeight * floor.heights[cell],
                         NavGrid::kCellSize * (row + 0.5f));
    const Vector3 ground = toLocal * (corner + offset);
    // Ground stays walkable if it is too far above the box to step down into it, or, by the next
    // test, if a walker fits beneath. With a half height of 1 and a walker of 2, that is below -3.
    if (ground.y > footprint.halfSize.y + walker.stepHeight) continue;
    if (ground.y + walker.height < -footprint.halfSize.y) continue;
    // How far the cell's centre lies outside the box, zero within it. Measuring the length rounds
    // the corners of the cut.
    const Vector3 outside = Flat(glm::max(glm::abs(ground) - footprint.halfSize, 0.0f));
    if (glm::length(outside) <= footprint.radius + walker.radius) {
      floor.areas[cell] = DT_TILECACHE_NULL_AREA;
    }
  }
}

void CarvedMesh::Replace(NavGrid::Floor floor, int storey) {
  // The old tile goes first, so a floor that fails to build or has nothing left leaves a gap, not
  // outdated polygons.
  mesh->removeTile(mesh->getTileRefAt(floor.tile.x, floor.tile.y, storey), nullptr, nullptr);
  Polygons polygons;
  if (!polygons.Build(floor, RoundToInt(walker.stepHeight / NavGrid::kCellHeight))) {
    LogWarning("Navigation tile {}, {} is too intricate, and left out", floor.tile.x, floor.tile.y);
    return;
  }
  const dtTileCachePolyMesh& built = *polygons.mesh;
  std::fill_n(built.flags, built.npolys, 1);  // Detour passes over polygons without a flag.

  const Vector3 min = NavGrid::CornerOf(floor.tile, floor.bottom);
  const Vector3 max = NavGrid::CornerOf(floor.tile + 1, floor.top);
  dtNavMeshCreateParams params{.verts = built.verts,
                               .vertCount = built.nverts,
                               .polys = built.polys,
                               .polyFlags = built.flags,
                               .polyAreas = built.areas,
                               .polyCount = built.npolys,
                               .nvp = DT_VERTS_PER_POLYGON,
                               .tileX = floor.tile.x,
                               .tileY = floor.tile.y,
                               .tileLayer = storey,
                               .bmin = {min.x, min.y, min.z},
                               .bmax = {max.x, max.y, max.z},
                               .walkableHeight = walker.height,
                               .walkableRadius = walker.radius,
                               .walkableClimb = kHeightTolerance,
                               .cs = NavGrid::kCellSize,
                               .ch = NavGrid::kCellHeight};
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return;  // Nothing is left of this floor.
  // Once added, the data belongs to the mesh, which frees it with the tile; if adding fails, it is
  // still ours to free.
  if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(data);
}

}  // namespace engine::detail
