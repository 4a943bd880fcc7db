#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/objects/grid/grid.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace objects {

class BuildCollider;
class BuildZone;

/// Which object stands where in a location, and the squares that show it while the player builds.
/// A footprint is taken where its node is now, with the size that it has at `rotation`.
class LevelGrid : public engine::Component {
 public:
  static void Describe(engine::Fields<LevelGrid>& fields);
  void Validate(engine::Problems& problems) const override;

  /// Made on first use, as an object may come before this component's own hook.
  Grid& GetGrid();

  // Asking

  bool CanAddObjectInGrid(const BuildCollider& collider, engine::Quaternion rotation);
  bool CanAddObjectInGrid(engine::Vector3 center, engine::Vector3 size);
  bool CellIsFree(engine::Vector3 position, engine::Vector3 size = engine::Vector3(0.25f)) {
    return CanAddObjectInGrid(position, size);
  }
  engine::Ref<engine::Node> GetObjectOnGrid(engine::Vector3 position);

  // Claiming. A refusal changes nothing.

  /// Refuses when another object holds a cell, unless the collider is static.
  bool AddObjectInGrid(const BuildCollider& collider, engine::Quaternion rotation);
  /// Refuses when a cell is taken.
  bool CanAndAddObjectInGrid(const BuildCollider& collider, engine::Quaternion rotation);
  /// Leaves the cells that others hold.
  void RemoveObjectInGrid(const BuildCollider& collider, engine::Quaternion rotation);
  /// Hands the cells of one object to another, or frees them when there is no other.
  void UpdateObjectInGrid(const BuildCollider& oldCollider, engine::Ref<BuildCollider> newCollider);

  // Showing

  /// Shows or hides plain squares on the floor of the zone's box.
  void SetActiveGridView(bool value, const BuildZone& buildZone);
  /// Makes the squares plain again.
  void UpdateCells();
  /// Colours those under the footprint blue where they are free, and red elsewhere.
  void UpdateCells(const BuildCollider& collider, engine::Quaternion rotation);
  /// Colours those of the zone red where anything but a mini garden stands.
  void UpdateCellsGarden(const BuildZone& buildZone);

 private:
  using Cells = std::vector<GridObject*>;
  using Quad = engine::Ref<engine::MeshRenderer>;

  void OnCreate() override;
  Cells CellsUnder(const BuildCollider& collider, engine::Quaternion rotation);
  void HandOver(const BuildCollider& collider, engine::Quaternion rotation,
                engine::Ref<engine::Node> heir);

  engine::Routine FillPool();
  Quad MakeQuad() const;
  Quad QuadAt(engine::Vector2Int position);
  void Highlight(const GridObject& cell, engine::Ref<engine::Material> material);

  int width = 5;  ///< In cells.
  int height = 5;
  float cellSize = 1;
  engine::Vector3 originPosition;  ///< From the node to the middle of the grid.
  Quad cellPrefab;
  engine::Ref<engine::Material> defultMat;
  engine::Ref<engine::Material> blueMat;
  engine::Ref<engine::Material> redMat;

  std::optional<Grid> grid;
  std::map<std::pair<int, int>, Quad> cellsView;
  std::vector<Quad> selectedCellsView;  ///< Those that the last preview has coloured.
  std::vector<Quad> cellsPool;
};

}  // namespace objects
