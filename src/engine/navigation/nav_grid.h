#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/values/math.h"

namespace engine {

/// The walker that a navigation mesh is made for.
struct NavWalker {
  static void Describe(Fields<NavWalker>& fields);

  float radius = 0.4f;  ///< Paths keep this far from walls, ledges and obstacles.
  float height = 1.8f;
  float stepHeight = 0.3f;
  float slopeLimit = 45;  ///< Degrees.
};

/// Where one can walk, as the bake leaves it: square tiles of cells, counted from the world's
/// origin. The polygons are made from these in the game, again for each tile that is carved.
struct NavGrid {
  static constexpr float kCellSize = 0.2f;
  static constexpr float kCellHeight = 0.05f;
  static constexpr int kTileCells = 20;  ///< Along each side.
  static constexpr float kTileSize = kCellSize * kTileCells;

  /// One storey of one tile. Its cells run along X, row by row, in Recast's encoding.
  struct Floor {
    using Cells = std::array<std::uint8_t, kTileCells * kTileCells>;

    Vector2Int tile;   ///< Along X and Z.
    float bottom = 0;  ///< The world heights that it lies between.
    float top = 0;
    Cells heights{};  ///< In `kCellHeight`s above `bottom`.
    Cells areas{};    ///< 0 where nobody walks.
    Cells links{};
  };

  static Vector2Int TileAt(Vector3 point) {
    return {FloorToInt(point.x / kTileSize), FloorToInt(point.z / kTileSize)};
  }
  static Vector3 CornerOf(Vector2Int tile, float height) {
    return {tile.x * kTileSize, height, tile.y * kTileSize};
  }

  std::string ToBytes() const;
  /// Throws `Error` for bytes that are cut short.
  static NavGrid FromBytes(std::string_view bytes);

  NavWalker walker;
  std::vector<Floor> floors;
};

}  // namespace engine
