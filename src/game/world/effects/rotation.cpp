/*
 * Turns nodes a little each frame, or points them away from the main camera. Spin holds the shared
 * arithmetic: ObjectRotation applies it to its own node, and the derived class applies it once
 * more, backwards, to a child.
 */
#include "game/world/effects/rotation.h"

#include "engine/base/fields/fields.h"
#include "engine/render/camera.h"

namespace world {

ENGINE_REGISTER(RotateToCamera);
ENGINE_REGISTER(ObjectRotation);
ENGINE_REGISTER(ObjectRotationWithoutChild);

void RotateToCamera::Update() {
  const auto camera = engine::Camera::Main();
  if (!camera) return;
  // The direction runs from the camera to the node, so +Z points away from the viewer.
  GetNode().SetRotation(engine::LookRotation(GetNode().Position() - camera->GetNode().Position()));
}

void ObjectRotation::Describe(engine::Fields<ObjectRotation>& fields) {
  fields.Required("axis", &ObjectRotation::axis);
  fields.Required("speed", &ObjectRotation::speed);
}

void ObjectRotation::Spin(engine::Node& spun, float direction) const {
  // The length of `axis` scales the speed. Axis (0, 1, 0) at speed 90 turns 1.8 degrees in a frame
  // of 0.02 seconds.
  const engine::Quaternion turn = engine::Euler(axis * (speed * direction * engine::DeltaTime()));
  // Multiplying on the right turns about the node's own axes. Normalising keeps rounding errors
  // from building up over many frames.
  spun.SetLocalRotation(glm::normalize(spun.LocalRotation() * turn));
}

void ObjectRotationWithoutChild::Describe(engine::Fields<ObjectRotationWithoutChild>& fields) {
  fields.Base<ObjectRotation>();
  fields.Required("child", &ObjectRotationWithoutChild::child);
}

void ObjectRotationWithoutChild::Update() {
  ObjectRotation::Update();
  // Both turns use the same frame time, so they cancel: a parent's 1.8 degrees about Y meet -1.8
  // on a child that has no rotation of its own.
  Spin(*child, -1);
}

}  // namespace world
