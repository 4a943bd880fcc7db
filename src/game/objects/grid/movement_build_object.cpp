/*
 * Carries a building through one move on the grid. A tap is announced on the event bus, and a
 * start and a finish then bracket the move. The start stashes what it changes, the solid colliders
 * and the renderers' materials, and the finish empties both stashes as it puts them back. Each end
 * raises its own signal.
 */
#include "game/objects/grid/movement_build_object.h"

#include "engine/base/fields/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/event_bus.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/grid/build_collider.h"

namespace objects {

ENGINE_REGISTER(MovementBuildObject);

void MovementBuildObject::Describe(engine::Fields<MovementBuildObject>& fields) {
  fields.Optional("cellMovement", &MovementBuildObject::cellMovement);
  fields.Optional("meshRenderers", &MovementBuildObject::meshRenderers);
  fields.Required("moveGridMaterial", &MovementBuildObject::moveGridMaterial);
}

void MovementBuildObject::OnCreate() {
  if (meshRenderers.empty()) FindAllMesh();
}

engine::Ref<BuildCollider> MovementBuildObject::Collider() const {
  return GetComponent<BuildCollider>();
}

void MovementBuildObject::FindAllMesh() {
  meshRenderers = GetNode().GetAllInChildren<engine::MeshRenderer>();
}

void MovementBuildObject::StartMovementOnGrid() {
  isMoving = true;
  PauseColliders();
  SetActiveMaterialForBuild();
  OnStartMovementOnGrid();
  Collider()->RemoveOnGrid();
}

void MovementBuildObject::PauseColliders() {
  // Triggers stay on. A collider that was already off is not noted, so the finish does not switch
  // it on, and a second start adds no duplicates.
  for (const auto& collider : GetNode().GetAllInChildren<engine::Collider>()) {
    if (collider->IsTrigger() || !collider->IsEnabled()) continue;
    collider->SetEnabled(false);
    pausedColliders.push_back(collider);
  }
}

void MovementBuildObject::SetActiveMaterialForBuild() {
  for (const engine::Ref<engine::MeshRenderer>& renderer : meshRenderers) {
    // A second call must not take the moving look for the building's own.
    materialRenderers.try_emplace(renderer.GetIdentity(), renderer->Materials());
    // One copy for each material slot: a renderer with three materials gets moveGridMaterial three
    // times.
    renderer->SetMaterials(std::vector(renderer->Materials().size(), moveGridMaterial));
  }
}

void MovementBuildObject::FinishMovementOnGrid() {
  // Cleared before OnFinishMovement is raised, because UpdateProperties stores nothing while
  // IsMoving is true.
  isMoving = false;
  // Coming back, they enter the pollution zone in which it stands now.
  for (const engine::Ref<engine::Collider>& collider : std::exchange(pausedColliders, {})) {
    if (collider) collider->SetEnabled(true);
  }
  for (const engine::Ref<engine::MeshRenderer>& renderer : meshRenderers) {
    // Extracting drops the entry, so the next move notes the materials afresh.
    if (const auto own = materialRenderers.extract(renderer.GetIdentity())) {
      renderer->SetMaterials(own.mapped());
    }
  }
  OnFinishMovement();
}

void MovementBuildObject::OnPointerClick(const engine::PointerEvent& /*event*/) {
  core::EventBus::RaiseEvent(&events::IBuildUIHandler::MovementObject, this);
}

}  // namespace objects
