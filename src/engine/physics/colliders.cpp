/*
 * Turns each collider's node-space measures into a shape in world units, and marks the collider as
 * changed in every setter.
 */
#include "engine/physics/colliders.h"

#include "engine/base/fields/fields.h"
#include "engine/models/mesh.h"

namespace engine {

ENGINE_REGISTER(BoxCollider);
ENGINE_REGISTER(SphereCollider);
ENGINE_REGISTER(CapsuleCollider);
ENGINE_REGISTER(MeshCollider);

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
  fields.Base<Collider>();
  fields.Optional("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vector3 value) {
  size = value;
  MarkChanged();
}

// Absolute values keep a negative size or a mirrored node from giving negative half sizes: a size
// of 2 at a scale of -3 gives 3.
ColliderShape BoxCollider::Shape() const { return BoxShape{glm::abs(size) * Stretch() * 0.5f}; }

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
  fields.Base<Collider>();
  fields.Optional("radius", &SphereCollider::radius);
}

void SphereCollider::SetRadius(float value) {
  radius = value;
  MarkChanged();
}

ColliderShape SphereCollider::Shape() const {
  const Vector3 stretch = Stretch();
  return RoundShape{std::abs(radius) * std::max({stretch.x, stretch.y, stretch.z})};
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
  fields.Base<Collider>();
  fields.Optional("radius", &CapsuleCollider::radius);
  fields.Optional("height", &CapsuleCollider::height);
}

void CapsuleCollider::SetRadius(float value) {
  radius = value;
  MarkChanged();
}

void CapsuleCollider::SetHeight(float value) {
  height = value;
  MarkChanged();
}

ColliderShape CapsuleCollider::Shape() const {
  const Vector3 stretch = Stretch();
  const float worldRadius = std::abs(radius) * std::max(stretch.x, stretch.z);
  // The spine is what the height leaves between the round ends: at a scale of 1, height 2 and
  // radius 0.5 give a half spine of 0.5. A height below twice the radius leaves 0, a sphere.
  return RoundShape{worldRadius, std::max(height * stretch.y / 2 - worldRadius, 0.0f)};
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
  fields.Base<Collider>();
  fields.Optional("mesh", &MeshCollider::mesh);
}

void MeshCollider::SetMesh(Ref<Mesh> value) {
  mesh = value;
  MarkChanged();
}

ColliderShape MeshCollider::Shape() const {
  // The version makes a rewritten mesh compare as a new shape although the reference is the same.
  // The scale keeps its signs, which a mirrored mesh needs.
  return MeshShape{mesh, mesh ? mesh->Version() : 0, GetNode().WorldScale()};
}

}  // namespace engine
