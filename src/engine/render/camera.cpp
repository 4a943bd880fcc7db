/*
 * Derives a camera's view and projection from its node and its settings, and converts between
 * screen points and the world. `ViewSlope` holds the shape of the view, and the projection and
 * both conversions build on it, so what is drawn and what is picked agree.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/platform/window/screen.h"
#include "engine/render/materials/texture.h"

namespace engine {

ENGINE_REGISTER(Camera);

void Camera::Describe(Fields<Camera>& fields) {
  fields.Optional("fieldOfView", &Camera::fieldOfView);
  fields.Optional("nearClip", &Camera::nearClip);
  fields.Optional("farClip", &Camera::farClip);
  fields.Optional("cullingMask", &Camera::cullingMask);
  fields.Optional("depth", &Camera::depth);
  fields.Optional("background", &Camera::background);
  fields.Optional("backgroundColor", &Camera::backgroundColor);
  fields.Optional("targetTexture", &Camera::targetTexture);
  fields.Optional("hasDepthTexture", &Camera::hasDepthTexture);
}

Ref<Camera> Camera::Main() {
  Camera* firstOnScreen = nullptr;
  for (Camera* camera : Enabled()) {
    // The tag wins at once, even for a camera that draws to a texture.
    if (camera->GetNode().Tag() == "MainCamera") return camera;
    if (!firstOnScreen && !camera->targetTexture) firstOnScreen = camera;
  }
  return firstOnScreen;
}

Vector2 Camera::PictureSize() const {
  return targetTexture ? Vector2(targetTexture->Size()) : GetSystem<Screen>().Size();
}

Matrix Camera::WorldToView() const {
  const Matrix turn = glm::mat4_cast(glm::inverse(GetNode().Rotation()));
  // The translation applies to a point first, then the inverse turn.
  return glm::translate(turn, -GetNode().Position());
}

Vector2 Camera::ViewSlope() const {
  // A picture narrower than 4:3, as on a phone held upright, sees as far to the sides as a 4:3
  // one would, and more above and below, as the screen's units do.
  constexpr float kNarrowest = 4.0f / 3;
  const Vector2 size = PictureSize();
  const float shape = size.x / size.y;
  // At 60 degrees and a shape of 0.5, `across` is 4/3 * 0.577 = 0.77, and the slope upwards is
  // 1.54.
  const float across = std::max(shape, kNarrowest) * std::tan(glm::radians(fieldOfView) / 2);
  return {across, across / shape};
}

Matrix Camera::WorldToClip() const {
  const Vector2 half = ViewSlope() * nearClip;
  return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip) * WorldToView();
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
  const Vector2 slope = (point / PictureSize() * 2.0f - 1.0f) * ViewSlope();
  // With a z of 1 before the turn, `along * nearClip` ends exactly on the near plane.
  const Vector3 along = GetNode().Rotation() * Vector3(slope, 1);
  return {GetNode().Position() + along * nearClip, Normalized(along)};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
  const Vector3 inView = WorldToView() * Vector4(point, 1);
  // A point level with the camera has no slope, so it is given the picture's centre instead of a
  // division by zero.
  const Vector2 slope = inView.z == 0 ? Vector2() : Vector2(inView) / inView.z;
  return {(slope / ViewSlope() + 1.0f) * 0.5f * PictureSize(), inView.z};
}

}  // namespace engine
