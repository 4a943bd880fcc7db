/*
 * Keeps the list of simulated bodies in step with the kinematic flag and the on/off state:
 * SetKinematic, OnEnable and OnDisable all go through SetSimulated.
 */
#include "engine/physics/body.h"

#include "engine/base/fields/fields.h"
#include "engine/physics/detail/physics_system.h"

namespace engine {

ENGINE_REGISTER(Body);

void Body::Describe(Fields<Body>& fields) {
  fields.Optional("isKinematic", &Body::isKinematic);
  fields.Optional("mass", &Body::mass);
}

void Body::Validate(Problems& problems) const {
  // Written as a negation so that NaN is refused too.
  if (!(mass > 0)) problems.push_back("a body's mass must be above 0");
}

void Body::SetKinematic(bool value) {
  if (value == isKinematic) return;
  isKinematic = value;
  if (IsActiveAndEnabled()) SetSimulated(!isKinematic);
}

void Body::AddForce(Vector3 force) {
  if (IsDynamic()) GetSystem<detail::PhysicsSystem>().GetDynamics().AddForce(*this, force);
}

void Body::OnEnable() {
  if (!isKinematic) SetSimulated(true);
}

void Body::OnDisable() {
  if (!isKinematic) SetSimulated(false);
}

void Body::SetSimulated(bool value) {
  detail::Dynamics& dynamics = GetSystem<detail::PhysicsSystem>().GetDynamics();
  value ? dynamics.Add(*this) : dynamics.Remove(*this);
  // Volumes remember whether their body is dynamic, so they must be looked at again, or they would
  // keep the old shape and collision filter.
  for (const Ref<Collider>& collider : GetNode().GetAllInChildren<Collider>()) {
    collider->MarkChanged();
  }
}

}  // namespace engine
