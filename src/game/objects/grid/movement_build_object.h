#pragma once

#include <map>
#include <vector>

#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer/pointer_handlers.h"

namespace engine {
class Collider;
class Material;
class MeshRenderer;
}  // namespace engine

namespace objects {

class BuildCollider;

/// On a building that the player may move. A tap hands it to the build menu.
class MovementBuildObject : public engine::Component, public engine::ClickHandler {
 public:
  static void Describe(engine::Fields<MovementBuildObject>& fields);

  engine::Signal<> OnStartMovementOnGrid;
  engine::Signal<> OnFinishMovement;

  engine::Ref<BuildCollider> Collider() const;
  /// Whether it goes from cell to cell instead of gliding.
  bool CellMovement() const { return cellMovement; }
  bool IsMoving() const { return isMoving; }

  const std::vector<engine::Ref<engine::MeshRenderer>>& MeshRenderers() const {
    return meshRenderers;
  }
  /// Takes every active renderer on and below the node. Content that lists none gets this.
  void FindAllMesh();

  /// Gives it the moving look, and takes it off the grid. It passes through people meanwhile.
  void StartMovementOnGrid();
  /// Gives it its own look back. The caller has claimed the new cells.
  virtual void FinishMovementOnGrid();
  virtual void SetActiveMaterialForBuild();

 protected:
  void OnCreate() override;
  void OnPointerClick(const engine::PointerEvent& event) override;

 private:
  void PauseColliders();

  bool cellMovement = false;
  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
  engine::Ref<engine::Material> moveGridMaterial;

  bool isMoving = false;
  std::vector<engine::Ref<engine::Collider>> pausedColliders;
  /// What each renderer had before the move.
  std::map<engine::Identity, std::vector<engine::Ref<engine::Material>>> materialRenderers;
};

}  // namespace objects
