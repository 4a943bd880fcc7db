#pragma once

#include <memory>
#include <vector>

#include "engine/base/objects/signal.h"
#include "engine/base/values/math.h"

namespace engine {
class Node;
}

namespace objects {

class Grid;

/// One cell of a `Grid`. It is free again as soon as its occupant is destroyed.
class GridObject {
 public:
  GridObject(Grid& grid, int x, int y) : grid(&grid), position(x, y) {}

  engine::Ref<engine::Node> GO() const { return gameObject; }  ///< The occupant.
  bool IsFree() const { return !gameObject; }
  engine::Vector2Int GetPosition() const { return position; }

  /// Replaces any occupant.
  void AddGameObject(engine::Ref<engine::Node> go);
  void RemoveGameObject() { AddGameObject({}); }
  /// Changes only the indices that it reports.
  void UpdatePosition(int x, int y) { position = {x, y}; }

 private:
  engine::Ref<engine::Node> gameObject;
  Grid* grid;
  engine::Vector2Int position;
};

/// A rectangle of cells on the ground: x runs along the world's X, and y along its Z. Heights never
/// count. A lookup outside it gives null. Indices are cut towards zero, so the first row and column
/// reach one cell further out.
class Grid {
 public:
  struct OnGridValueChangedEventArgs {
    int x = 0;
    int y = 0;
  };

  /// `originPosition` is the grid point of cell (0, 0).
  Grid(int width, int height, float cellSize, engine::Vector3 originPosition);
  Grid(const Grid&) = delete;
  Grid& operator=(const Grid&) = delete;

  /// A cell has been set, claimed or cleared. An occupant's destruction is not reported.
  engine::Signal<Grid&, OnGridValueChangedEventArgs> OnGridValueChanged;
  void TriggerGridObjectChanged(int x, int y) { OnGridValueChanged(*this, {x, y}); }

  float CellSize() const { return cellSize; }

  // Conversions. None of them looks at the range.

  /// The cell's grid point.
  engine::Vector3 GetWorldPosition(int x, int y) const;
  /// Half a cell further along both axes.
  engine::Vector3 GetWorldPositionCenterCell(int x, int y) const;
  /// The cell whose grid point is nearest.
  engine::Vector2Int GetGridObjectPosition(engine::Vector3 worldPosition) const;
  /// The cell whose centre is the last before the position, on both axes.
  engine::Vector2Int GetGridObjectCenterPosition(engine::Vector3 worldPosition) const;
  /// The nearest grid point, and the centre of its cell.
  engine::Vector3 WorldToGridPosition(engine::Vector3 worldPosition) const;
  engine::Vector3 WorldToGridCenterPosition(engine::Vector3 worldPosition) const;

  // Cells

  GridObject* GetGridObject(int x, int y) const;
  GridObject* GetGridObject(engine::Vector2Int position) const;
  GridObject* GetGridObject(engine::Vector3 worldPosition) const;
  void SetGridObject(int x, int y, const GridObject& value);
  void SetGridObject(engine::Vector3 worldPosition, const GridObject& value);

  /// The cells under a box, that of its centre first. A box that is smaller than a cell both ways
  /// covers only that one; a box of exactly one cell covers four.
  std::vector<GridObject*> GetAllCells(engine::Vector3 center, engine::Vector3 size) const;

  int GetCountFreeObject() const;
  int GetCountObject() const { return width * height - GetCountFreeObject(); }
  bool IsEmpty() const { return GetCountObject() == 0; }
  /// The free cell with the lowest x, and among those the lowest y.
  GridObject* GetFreeObject() const;

  void UpdatePosition(engine::Vector3 origin) { originPosition = origin; }
  /// Deals the cells, with their occupants, into new dimensions: column by column, as they were.
  void UpdateRotation(int newWidth, int newHeight);

 private:
  engine::Vector3 HalfCell() const { return {cellSize / 2, 0, cellSize / 2}; }

  int width = 0;
  int height = 0;
  float cellSize;
  engine::Vector3 originPosition;
  std::vector<std::unique_ptr<GridObject>> cells;  ///< Cell (x, y) is number x * height + y.
};

}  // namespace objects
