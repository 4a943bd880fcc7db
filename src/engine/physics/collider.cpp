/*
 * Ties a collider to its volume in the physics system, which exists from OnEnable to OnDisable.
 * Setters and node movement only mark that volume as changed; the system reads shape and place
 * anew when it next needs them. WorldBounds works from the shape and the node alone, so it needs
 * no volume.
 */
#include "engine/physics/collider.h"

#include "engine/base/fields/fields.h"
#include "engine/models/mesh.h"
#include "engine/physics/body.h"
#include "engine/physics/detail/physics_system.h"

namespace engine {
namespace {

Bounds BoundsOf(const BoxShape& box) { return {-box.halfSize, box.halfSize}; }

Bounds BoundsOf(const RoundShape& round) {
  // A radius of 0.5 and a half spine of 0.5 give half sizes of 0.5, 1 and 0.5.
  return BoundsOf(BoxShape{Vector3(round.radius) + kUp * round.halfSpine});
}

Bounds BoundsOf(const MeshShape& shape) {
  if (!shape.mesh) return {};
  return shape.mesh->GetBounds().Transformed(glm::scale(Matrix(), shape.scale));
}

}  // namespace

void Collider::Describe(Fields<Collider>& fields) {
  fields.Optional("center", &Collider::center);
  fields.Optional("isTrigger", &Collider::isTrigger);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
  isTrigger = value;
  MarkChanged();
}

void Collider::SetCenter(Vector3 value) {
  center = value;
  MarkChanged();
}

Ref<Body> Collider::AttachedBody() const { return GetNode().GetInParents<Body>(); }

bool Collider::IsScenery() const { return !isTrigger && !IsMover() && !AttachedBody(); }

Bounds Collider::WorldBounds() const {
  const Bounds local = std::visit([](const auto& shape) { return BoundsOf(shape); }, Shape());
  // Only turned and moved here, since the shape's measures already include the node's scale.
  return local.Transformed(glm::translate(Matrix(), WorldCenter()) *
                           glm::mat4_cast(GetNode().Rotation()));
}

void Collider::OnEnable() { volume = GetSystem<detail::PhysicsSystem>().Add(*this); }

void Collider::OnDisable() {
  GetSystem<detail::PhysicsSystem>().Remove(*volume);
  volume.reset();
}

void Collider::MarkChanged() {
  if (volume) GetSystem<detail::PhysicsSystem>().MarkChanged(*volume);
}

}  // namespace engine
