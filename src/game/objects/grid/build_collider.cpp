/*
 * Gives an object a box on the ground and claims the level grid's cells under it. A static one
 * claims them at the start and gives them up when destroyed; otherwise that is left to the callers
 * of `AddOnGrid` and `RemoveOnGrid`. Both find the cells from the node's present pose, so it must
 * not move or turn in between.
 */
#include "game/objects/grid/build_collider.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "game/core/utility.h"
#include "game/objects/grid/level_grid.h"
#include "game/world/locations/level_manager.h"

namespace objects {

ENGINE_REGISTER(BuildCollider);

void BuildCollider::Describe(engine::Fields<BuildCollider>& fields) {
  fields.Optional("isStatic", &BuildCollider::isStatic);
  fields.Optional("isAddToGrid", &BuildCollider::isAddToGrid);
  fields.Optional("center", &BuildCollider::center);
  fields.Optional("size", &BuildCollider::size);
}

void BuildCollider::Validate(engine::Problems& problems) const {
  if (isAddToGrid && size.x == 1 && size.z == 1) {
    problems.push_back("a footprint of 1 by 1 claims four cells; for one cell it measures 0.9");
  }
}

void BuildCollider::Start() {
  if (isStatic) AddOnGrid();
}

void BuildCollider::OnDestroy() {
  if (isStatic) RemoveOnGrid();
}

engine::Vector3 BuildCollider::SizeByRotation(engine::Quaternion rotation) const {
  if (size.x == size.z) return size;
  const float yaw = glm::radians(engine::EulerAngles(rotation).y);
  const float cosine = std::cos(yaw);
  const float sine = std::sin(yaw);
  // A box of 2 by 1 gives 1 by 2 at 90 degrees, and about 1.58 both ways at 45.
  return {std::hypot(size.x * cosine, size.z * sine), size.y,
          std::hypot(size.x * sine, size.z * cosine)};
}

bool BuildCollider::IsContains(engine::Vector3 position, engine::Vector3 sizeOffset) const {
  return core::Utility::ZoneContainsPoint(position, Center(), Size() + sizeOffset);
}

void BuildCollider::AddOnGrid() {
  const engine::Ref<LevelGrid> grid = world::LevelManager::Grid();
  // The claim comes last, so that only a real refusal is logged; a static collider is never
  // refused.
  if (!isAddToGrid || !grid || grid->AddObjectInGrid(*this, GetNode().Rotation())) return;
  engine::LogError("Object {} buildCollider setting conflict", GetNode().Name());
}

void BuildCollider::RemoveOnGrid() {
  const engine::Ref<LevelGrid> grid = world::LevelManager::Grid();
  // Needs no look at `isAddToGrid`, as only cells that this node holds are freed.
  if (grid) grid->RemoveObjectInGrid(*this, GetNode().Rotation());
}

}  // namespace objects
