/*
 * Keeps a rectangle of cells in one flat list and converts between world positions and cell
 * indices. A world lookup first rounds to the nearest grid point, then checks the range, so a
 * position outside ends as null rather than as a bad index. Claims and clearings go through the
 * cell, which reports them by its grid's signal. Cells are held by pointer, so callers' pointers
 * survive a resize that keeps the cell.
 */
#include "game/objects/grid/grid.h"

namespace objects {
namespace {

using engine::Vector2Int;
using engine::Vector3;

/// Shifts a box by half of this, so that an edge that lies between two cells falls on the upper.
constexpr float kEdgeBias = 0.1f;

}  // namespace

void GridObject::AddGameObject(engine::Ref<engine::Node> go) {
  gameObject = go;
  grid->TriggerGridObjectChanged(position.x, position.y);
}

Grid::Grid(int width, int height, float cellSize, Vector3 originPosition)
    : cellSize(cellSize), originPosition(originPosition) {
  UpdateRotation(width, height);
}

Vector3 Grid::GetWorldPosition(int x, int y) const {
  return originPosition + Vector3(x, 0, y) * cellSize;
}

Vector3 Grid::GetWorldPositionCenterCell(int x, int y) const {
  return GetWorldPosition(x, y) + HalfCell();
}

Vector2Int Grid::GetGridObjectPosition(Vector3 worldPosition) const {
  // The half turns the cut of `ToInt` into rounding: with cells of 1 from origin 0, 2.4 becomes
  // 2.9 and gives 2, while 2.6 becomes 3.1 and gives 3.
  const Vector3 place = (worldPosition - originPosition) / cellSize + 0.5f;
  return {engine::ToInt(place.x), engine::ToInt(place.z)};
}

Vector2Int Grid::GetGridObjectCenterPosition(Vector3 worldPosition) const {
  const Vector3 place = (worldPosition - originPosition - HalfCell()) / cellSize;
  return {engine::ToInt(place.x), engine::ToInt(place.z)};
}

Vector3 Grid::WorldToGridPosition(Vector3 worldPosition) const {
  const Vector2Int position = GetGridObjectPosition(worldPosition);
  return GetWorldPosition(position.x, position.y);
}

Vector3 Grid::WorldToGridCenterPosition(Vector3 worldPosition) const {
  return WorldToGridPosition(worldPosition) + HalfCell();
}

GridObject* Grid::GetGridObject(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
  return cells[x * height + y].get();
}

GridObject* Grid::GetGridObject(Vector2Int position) const {
  return GetGridObject(position.x, position.y);
}

GridObject* Grid::GetGridObject(Vector3 worldPosition) const {
  return GetGridObject(GetGridObjectPosition(worldPosition));
}

void Grid::SetGridObject(int x, int y, const GridObject& value) {
  GridObject* cell = GetGridObject(x, y);
  // Outside the grid nothing is set, and nothing is reported.
  if (!cell) return;
  *cell = value;
  TriggerGridObjectChanged(x, y);
}

void Grid::SetGridObject(Vector3 worldPosition, const GridObject& value) {
  const Vector2Int position = GetGridObjectPosition(worldPosition);
  SetGridObject(position.x, position.y, value);
}

std::vector<GridObject*> Grid::GetAllCells(Vector3 center, Vector3 size) const {
  std::vector<GridObject*> covered;
  GridObject* middle = GetGridObject(center);
  if (middle) covered.push_back(middle);
  if (size.x < cellSize && size.z < cellSize) return covered;

  // With cells of 1 from origin 0, a box of 1 around 3 runs from 2.55 to 3.55 here, which gives
  // cells 3 and 4.
  const Vector2Int lower = GetGridObjectPosition(center - (size - kEdgeBias) / 2.0f);
  const Vector2Int upper = GetGridObjectPosition(center + (size + kEdgeBias) / 2.0f);
  for (int x = std::max(lower.x, 0); x <= std::min(upper.x, width - 1); ++x) {
    for (int y = std::max(lower.y, 0); y <= std::min(upper.y, height - 1); ++y) {
      // The middle cell is in the list already. The clamped loops keep the others inside the grid,
      // so none is null.
      if (GridObject* cell = GetGridObject(x, y); cell != middle) covered.push_back(cell);
    }
  }
  return covered;
}

int Grid::GetCountFreeObject() const {
  return static_cast<int>(std::ranges::count_if(cells, &GridObject::IsFree));
}

GridObject* Grid::GetFreeObject() const {
  // The list runs column by column, so the first hit has the lowest x, then the lowest y.
  const auto found = std::ranges::find_if(cells, &GridObject::IsFree);
  return found == cells.end() ? nullptr : found->get();
}

void Grid::UpdateRotation(int newWidth, int newHeight) {
  width = std::max(newWidth, 0);
  height = std::max(newHeight, 0);
  // Shrinking destroys the last cells with their record of an occupant; growing adds empty slots,
  // which the loop fills.
  cells.resize(width * height);
  for (int index = 0; index < width * height; ++index) {
    if (!cells[index]) cells[index] = std::make_unique<GridObject>(*this, 0, 0);
    // From 2 by 3 to 3 by 2, cell (1, 0) is number 3 and becomes (1, 1). With a height of 0 the
    // loop never runs, so nothing is divided by it.
    cells[index]->UpdatePosition(index / height, index % height);
  }
}

}  // namespace objects
