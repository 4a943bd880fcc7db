/*
 * Swaps a camera's layer mask and puts a remembered one back. SetMask has to come before
 * RestoreMask, which otherwise applies the authored `previousMask`, 0 by default.
 */
#include "game/world/effects/set_camera_mask.h"

#include "engine/base/fields/fields.h"
#include "engine/render/camera.h"

namespace world {

ENGINE_REGISTER(SetCameraMask);

void SetCameraMask::Describe(engine::Fields<SetCameraMask>& fields) {
  fields.Required("layerMask", &SetCameraMask::layerMask);
  fields.Optional("previousMask", &SetCameraMask::previousMask);
  fields.Required("camera", &SetCameraMask::camera);
  fields.Action("SetMask", &SetCameraMask::SetMask);
  fields.Action("RestoreMask", &SetCameraMask::RestoreMask);
}

void SetCameraMask::SetMask() {
  // Read before the change, since `camera` may be the main camera itself and would then give back
  // `layerMask`.
  previousMask = engine::Camera::Main()->CullingMask();
  camera->SetCullingMask(layerMask);
}

void SetCameraMask::RestoreMask() { camera->SetCullingMask(previousMask); }

}  // namespace world
