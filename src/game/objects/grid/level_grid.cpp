/*
 * Records which node holds which cell of a location, and colours squares on the floor to show it.
 * Questions, claims and releases all work on the list of cells under a footprint, found anew at
 * each call. Releasing and handing over touch only cells that the object itself still holds. The
 * squares are separate: `SetActiveGridView` must have given a cell its square before a preview can
 * colour it, and each preview first undoes the last one.
 */
#include "game/objects/grid/level_grid.h"

#include "engine/base/fields/fields.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/garden/mini_gardended_object.h"
#include "game/objects/grid/build_collider.h"

namespace objects {
namespace {

using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

constexpr int kPooledQuads = 100;
constexpr float kQuadLift = 0.01f;
// Less than a cell of 1 unit, so that a lookup asks only the cell nearest to the point.
constexpr float kProbeSize = 0.5f;

// An empty list counts as free, so a footprint wholly outside the grid passes.
bool AreFree(const std::vector<GridObject*>& cells) {
  return std::ranges::all_of(cells, &GridObject::IsFree);
}

}  // namespace

ENGINE_REGISTER(LevelGrid);

void LevelGrid::Describe(engine::Fields<LevelGrid>& fields) {
  fields.Optional("width", &LevelGrid::width);
  fields.Optional("height", &LevelGrid::height);
  fields.Optional("cellSize", &LevelGrid::cellSize);
  fields.Optional("originPosition", &LevelGrid::originPosition);
  fields.Required("cellPrefab", &LevelGrid::cellPrefab);
  fields.Required("defultMat", &LevelGrid::defultMat);
  fields.Required("blueMat", &LevelGrid::blueMat);
  fields.Required("redMat", &LevelGrid::redMat);
}

void LevelGrid::Validate(engine::Problems& problems) const {
  if (cellSize != 1) problems.push_back("footprints are made for cells of 1 unit");
  if (width % 2 != 0 || height % 2 != 0) {
    problems.push_back("only an even width and height put the cells on whole numbers");
  }
}

void LevelGrid::OnCreate() { StartRoutine(FillPool()); }

Grid& LevelGrid::GetGrid() {
  if (!grid) {
    // The node's position is read only on this first use; moving the node later does not carry the
    // grid along.
    const Vector3 middle = GetNode().Position() + originPosition;
    grid.emplace(width, height, cellSize, middle - Vector3(width, 0, height) * 0.5f);
  }
  return *grid;
}

LevelGrid::Cells LevelGrid::CellsUnder(const BuildCollider& collider, Quaternion rotation) {
  return GetGrid().GetAllCells(collider.Center(), collider.SizeByRotation(rotation));
}

// Asking

bool LevelGrid::CanAddObjectInGrid(const BuildCollider& collider, Quaternion rotation) {
  return AreFree(CellsUnder(collider, rotation));
}

bool LevelGrid::CanAddObjectInGrid(Vector3 center, Vector3 size) {
  return AreFree(GetGrid().GetAllCells(center, size));
}

Ref<engine::Node> LevelGrid::GetObjectOnGrid(Vector3 position) {
  for (const GridObject* cell : GetGrid().GetAllCells(position, Vector3(kProbeSize))) {
    if (!cell->IsFree()) return cell->GO();
  }
  return {};
}

// Claiming

bool LevelGrid::AddObjectInGrid(const BuildCollider& collider, Quaternion rotation) {
  const Cells cells = CellsUnder(collider, rotation);
  const auto isHeldByOther = [&](const GridObject* cell) {
    return !cell->IsFree() && cell->GO().Get() != &collider.GetNode();
  };
  // The whole footprint is checked before the first cell is claimed, so a refusal leaves no half
  // claim. Cells that the object already holds do not count against it. A static collider skips
  // the check and replaces other holders.
  if (!collider.IsStatic() && std::ranges::any_of(cells, isHeldByOther)) return false;
  for (GridObject* cell : cells) cell->AddGameObject(&collider.GetNode());
  return true;
}

// Stricter than `AddObjectInGrid` alone: the first test counts the object's own cells as taken, so
// it refuses an object that already stands there, and a static one too.
bool LevelGrid::CanAndAddObjectInGrid(const BuildCollider& collider, Quaternion rotation) {
  return CanAddObjectInGrid(collider, rotation) && AddObjectInGrid(collider, rotation);
}

void LevelGrid::RemoveObjectInGrid(const BuildCollider& collider, Quaternion rotation) {
  HandOver(collider, rotation, {});
}

void LevelGrid::UpdateObjectInGrid(const BuildCollider& oldCollider,
                                   Ref<BuildCollider> newCollider) {
  // Only cells under the old footprint change hands; a larger newcomer has to claim the rest
  // itself.
  HandOver(oldCollider, oldCollider.GetNode().Rotation(),
           newCollider ? &newCollider->GetNode() : nullptr);
}

void LevelGrid::HandOver(const BuildCollider& collider, Quaternion rotation,
                         Ref<engine::Node> heir) {
  for (GridObject* cell : CellsUnder(collider, rotation)) {
    // A static object may have taken over some of these cells since, and must keep them. An empty
    // heir frees the cell.
    if (cell->GO().Get() == &collider.GetNode()) cell->AddGameObject(heir);
  }
}

// Showing

engine::Routine LevelGrid::FillPool() {
  cellPrefab->GetNode().SetActive(false);
  for (int made = 0; made < kPooledQuads; ++made) {
    cellsPool.push_back(MakeQuad());
    // One square a frame spreads the cost of filling the pool. `QuadAt` makes its own when the
    // pool is still empty.
    co_await engine::NextFrame();
  }
}

LevelGrid::Quad LevelGrid::MakeQuad() const {
  return engine::Instantiate(cellPrefab, cellPrefab->GetNode().Parent());
}

LevelGrid::Quad LevelGrid::QuadAt(engine::Vector2Int position) {
  // A reference into the map, so filling `quad` below also stores it. From then on the square
  // stays with its cell and does not return to the pool.
  Quad& quad = cellsView[{position.x, position.y}];
  if (quad) return quad;

  if (cellsPool.empty()) cellsPool.push_back(MakeQuad());
  quad = cellsPool.back();
  cellsPool.pop_back();
  const Vector3 scale = quad->GetNode().LocalScale();
  // Done once, as the square leaves the pool; scaling again on each showing would multiply the
  // size by `cellSize` every time.
  quad->GetNode().SetLocalScale({scale.x * cellSize, scale.y, scale.x * cellSize});
  return quad;
}

void LevelGrid::SetActiveGridView(bool value, const BuildZone& buildZone) {
  const auto box = engine::Bounds::Around(buildZone.Center(), buildZone.Size());
  // Both ends are included: a box from 0 to 4 gets squares at 0, 1, 2, 3 and 4 when cells measure
  // 1.
  for (float x = box.min.x; x <= box.max.x; x += cellSize) {
    for (float z = box.min.z; z <= box.max.z; z += cellSize) {
      const Vector3 place(x, box.min.y + kQuadLift, z);
      const Quad quad = QuadAt(GetGrid().GetGridObjectPosition(place));
      quad->GetNode().SetPosition(place);
      quad->GetNode().SetActive(value);
      // Wipes the colours of an earlier preview, which would otherwise show again with the square.
      quad->SetMaterial(defultMat);
    }
  }
}

void LevelGrid::UpdateCells() {
  for (const Quad& quad : selectedCellsView) quad->SetMaterial(defultMat);
  selectedCellsView.clear();
}

void LevelGrid::UpdateCells(const BuildCollider& collider, Quaternion rotation) {
  // Comes first, so that squares the footprint has left turn plain again.
  UpdateCells();
  for (const GridObject* cell : CellsUnder(collider, rotation)) {
    // Cells that the object itself holds are not free either, and show red.
    Highlight(*cell, cell->IsFree() ? blueMat : redMat);
  }
}

void LevelGrid::UpdateCellsGarden(const BuildZone& buildZone) {
  UpdateCells();
  for (const GridObject* cell : GetGrid().GetAllCells(buildZone.Center(), buildZone.Size())) {
    // The free test must come first, as a free cell has no node to ask. Free cells and mini
    // gardens stay plain.
    if (!cell->IsFree() && !cell->GO()->Get<MiniGardendedObject>()) Highlight(*cell, redMat);
  }
}

void LevelGrid::Highlight(const GridObject& cell, Ref<engine::Material> material) {
  // Looks up without creating, unlike `QuadAt`, so a footprint that reaches beyond the zones shown
  // so far adds no squares there.
  const auto found = cellsView.find({cell.GetPosition().x, cell.GetPosition().y});
  if (found == cellsView.end()) return;
  found->second->SetMaterial(material);
  selectedCellsView.push_back(found->second);
}

}  // namespace objects
