/*
 * Hands each move to a Walker together with the ground height the last one ended on, then shifts
 * the node by as far as the capsule's centre got.
 */
#include "engine/physics/capsule_mover.h"

#include "engine/base/fields/fields.h"
#include "engine/physics/detail/walker.h"

namespace engine {

ENGINE_REGISTER(CapsuleMover);

void CapsuleMover::Describe(Fields<CapsuleMover>& fields) {
  fields.Base<CapsuleCollider>();
  fields.Optional("stepHeight", &CapsuleMover::stepHeight);
  fields.Optional("slopeLimit", &CapsuleMover::slopeLimit);
}

void CapsuleMover::Move(Vector3 offset) {
  if (!IsActiveAndEnabled() || !detail::IsFinite(offset)) return;
  const Vector3 start = WorldCenter();
  const detail::Walker walker(*this, stepHeight, slopeLimit);
  const detail::Stance end = walker.Move({start, groundHeight}, offset);
  groundHeight = end.groundHeight;

  // Rounding must not make someone who stands still tremble, or count as moving.
  constexpr float kLeastMove = 1e-4f;
  if (glm::distance(start, end.center) < kLeastMove) return;
  // Adds the difference, since the collider's centre need not lie at the node's own position.
  GetNode().SetPosition(GetNode().Position() + (end.center - start));
}

void CapsuleMover::OnDisable() {
  // Ground from before a teleport must not count at the new place.
  groundHeight.reset();
  CapsuleCollider::OnDisable();
}

}  // namespace engine
