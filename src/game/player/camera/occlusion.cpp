/*
 * Shows or hides groups of renderers by how far their node is from the main camera. The system
 * adds up frame time and, once enough has passed, hands the main camera to each object, which
 * compares squared distances and touches its renderers only when the answer changes.
 */
#include "game/player/camera/occlusion.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/time.h"

namespace player {
ENGINE_REGISTER(OcclusionObject);
ENGINE_REGISTER(OcclusionSystem);

void OcclusionObject::Describe(engine::Fields<OcclusionObject>& fields) {
  fields.Optional("maxDistancePerSQR", &OcclusionObject::maxDistancePerSQR);
  fields.Optional("renderers", &OcclusionObject::renderers);
  fields.Optional("onActive", &OcclusionObject::onActive);
  fields.Optional("onDisactive", &OcclusionObject::onDisactive);
  fields.Action("FindRenderer", &OcclusionObject::FindRenderer);
}

void OcclusionObject::FindRenderer() { renderers = GetNode().GetAllInChildren<engine::Drawable>(); }

void OcclusionObject::CalculateOcclusion(const engine::Camera& camera) {
  const engine::Vector3 offset = camera.GetNode().Position() - GetNode().Position();
  // Squares are compared, so no root is needed. With the default 10, an offset of (3, 0, 1) gives
  // exactly 10 and still shows, while (3, 0, 2) gives 13 and hides.
  SetActiveRenderer(glm::dot(offset, offset) <= maxDistancePerSQR);
}

void OcclusionObject::SetActiveRenderer(bool value) {
  // The exchange stores the new state and returns the old one, so renderers and signals are
  // touched only on a change. As the state starts as true, a first check within range does
  // nothing.
  if (std::exchange(isActive, value) == value) return;

  for (const engine::Ref<engine::Drawable> renderer : renderers) {
    if (renderer) {
      renderer->SetEnabled(value);
    } else {
      engine::LogError("Occlusion Object {} is null rederer!", GetNode().Name());
    }
  }
  value ? onActive() : onDisactive();
}

void OcclusionSystem::Describe(engine::Fields<OcclusionSystem>& fields) {
  fields.Optional("updateTime", &OcclusionSystem::updateTime);
}

void OcclusionSystem::Update() {
  timer += engine::DeltaTime();
  if (timer < updateTime) return;
  // The overshoot is dropped: at 0.03 seconds a frame and the default 0.1, a check comes every
  // fourth frame.
  timer = 0;

  const engine::Ref<engine::Camera> mainCamera = engine::Camera::Main();
  for (const engine::Ref<OcclusionObject> object : Objects()) {
    if (object && mainCamera) object->CalculateOcclusion(*mainCamera);
  }
}

}  // namespace player
