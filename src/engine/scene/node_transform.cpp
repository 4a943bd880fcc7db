/*
 * Stores a node's place relative to its parent and derives its pose in the world from that. The
 * world setters convert their value and go through the local ones, which call MarkMoved on a
 * change. MarkMoved flags the node and its descendants as stale, and UpdatePose computes one
 * node's pose from its parent's and clears the flag.
 */
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// `dividend / divisor`, with `fallback` along each axis where the divisor is 0.
Vector3 Divide(Vector3 dividend, Vector3 divisor, Vector3 fallback) {
  constexpr float kSmallestScale = 1e-12f;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(divisor[axis]) > kSmallestScale) fallback[axis] = dividend[axis] / divisor[axis];
  }
  return fallback;
}

}  // namespace

void Node::SetLocalPosition(Vector3 value) {
  // `exchange` returns the old value, so this stores first and then compares old with new.
  if (std::exchange(localPosition, value) != value) MarkMoved();
}

void Node::SetLocalRotation(Quaternion value) {
  if (value == localRotation) return;
  localRotation = glm::normalize(value);
  MarkMoved();
}

void Node::SetLocalScale(Vector3 value) {
  if (std::exchange(localScale, value) != value) MarkMoved();
}

void Node::SetPosition(Vector3 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }

void Node::SetRotation(Quaternion value) {
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

void Node::SetWorldScale(Vector3 scale) {
  // With the local scale at 1, WorldScale gives what the parents contribute. Under a parent scaled
  // by 2, a wanted 6 becomes a local 3. An axis that the parents flatten to 0 keeps its earlier
  // local scale.
  const Vector3 before = localScale;
  SetLocalScale(Vector3(1));
  SetLocalScale(Divide(scale, WorldScale(), before));
}

Vector3 Node::ToLocal(Vector3 worldPoint) const {
  // Undoes the transforms from the outermost parent inwards, and in each node position, then
  // rotation, then scale. A flattened axis gives 0.
  const Vector3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
  return Divide(glm::conjugate(localRotation) * (inParent - localPosition), localScale, {});
}

void Node::UpdatePose() const {
  Matrix local = glm::mat4_cast(localRotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
  local[3] = Vector4(localPosition, 1);

  pose.matrix = parent ? parent->LocalToWorld() * local : local;
  pose.rotation = parent ? parent->Rotation() * localRotation : localRotation;
  const glm::mat3 axes = glm::mat3_cast(pose.rotation);
  for (int axis = 0; axis < 3; ++axis) {
    // Only the part of the column along the rotated axis counts, so skew from an unevenly scaled
    // parent is left out. A mirrored axis comes out negative.
    pose.scale[axis] = glm::dot(axes[axis], Vector3(pose.matrix[axis]));
  }
  isPoseStale = false;
}

void Node::MarkMoved() {
  // Relies on the descendants of a stale node being stale too. Until the pose is computed again,
  // further moves do not repeat the OnMoved hooks.
  if (isPoseStale) return;
  isPoseStale = true;
  for (const auto& component : components) component->OnMoved();
  for (const auto& child : children) child->MarkMoved();
}

}  // namespace engine
