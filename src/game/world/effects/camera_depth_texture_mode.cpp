/*
 * Switches the camera's depth texture with the quality setting. FollowQuality picks the mode, once
 * at creation and again at each quality update, and SetCameraDepthTextureMode applies it. That
 * method is also an authored action, and a mode set through it lasts until the next quality
 * update.
 */
#include "game/world/effects/camera_depth_texture_mode.h"

#include "engine/base/fields/fields.h"
#include "engine/render/camera.h"
#include "game/session/settings/setting_manager.h"

namespace world {

using session::SettingManager;

ENGINE_REGISTER(CameraDepthTextureMode);

void CameraDepthTextureMode::Describe(engine::Fields<CameraDepthTextureMode>& fields) {
  fields.Action("SetCameraDepthTextureMode", &CameraDepthTextureMode::SetCameraDepthTextureMode);
}

void CameraDepthTextureMode::SetCameraDepthTextureMode(DepthTextureMode mode) {
  GetComponent<engine::Camera>()->SetHasDepthTexture(mode == DepthTextureMode::Depth);
}

void CameraDepthTextureMode::OnCreate() {
  FollowQuality();
  SettingManager::OnUpdateQualitySetting.Add(this, &CameraDepthTextureMode::FollowQuality);
}

void CameraDepthTextureMode::FollowQuality() {
  // Without a SettingManager the quality counts as highest. Otherwise the last index does: with 3
  // settings, quality 2 gives 3 == 3 and a depth texture, while quality 1 gives none.
  const bool isHighest =
      !SettingManager::Instance() ||
      SettingManager::GetQuality() + 1 == std::ssize(SettingManager::CustomQualitySettings());
  SetCameraDepthTextureMode(isHighest ? DepthTextureMode::Depth : DepthTextureMode::None);
}

}  // namespace world
