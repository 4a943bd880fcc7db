#pragma once

#include <vector>

#include "engine/base/values/math.h"

namespace puzzles::virus {

/// The state of a cell of the virus board, and of a line between two cells.
enum class CellType {
  Close,     ///< Hidden, and not clickable.
  Open,      ///< Revealed, and clickable.
  Selected,  ///< Taken by the virus.
  Blocked,   ///< Locked by a firewall, and not clickable.
};

/// One place on the board.
class VirusCell {
 public:
  VirusCell() = default;
  VirusCell(int x, int y) : position(x, y) {}

  /// x is the column, y the row.
  engine::Vector2Int Position() const { return position; }
  bool operator==(const VirusCell& other) const { return position == other.position; }

 private:
  engine::Vector2Int position;
};

/// The places of one game's board, by column and row.
class VirusGrid {
 public:
  /// `cellSize` and `cellSpacing` are in the board's screen units, for its layout.
  VirusGrid(int width, int height, float cellSize, float cellSpacing)
      : width(width), height(height), cellSize(cellSize), cellSpacing(cellSpacing) {
    Generate();
  }

  int Width() const { return width; }
  int Height() const { return height; }
  float CellSize() const { return cellSize; }
  float CellSpacing() const { return cellSpacing; }

  /// Only for places within the grid.
  const VirusCell& GetCell(int x, int y) const { return cells[x][y]; }

 private:
  void Generate() {
    cells.assign(width, {});
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) cells[x].emplace_back(x, y);
    }
  }

  int width;
  int height;
  float cellSize;
  float cellSpacing;
  std::vector<std::vector<VirusCell>> cells;  ///< By `[x][y]`.
};

}  // namespace puzzles::virus
