/*
 * Turns a post effect on or off by the quality level, checking when the component is enabled, when
 * it starts and whenever the settings announce a change.
 */
#include "game/world/sky/post_effect_setting.h"

#include "engine/base/fields/fields.h"
#include "engine/render/effects/post_effect.h"
#include "game/session/settings/setting_manager.h"

namespace world {
namespace {

using session::SettingManager;

constexpr int kLowestQualityWithEffects = 2;

}  // namespace

ENGINE_REGISTER(PostEffectSetting);

void PostEffectSetting::OnCreate() { postProcessVolume = GetComponent<engine::PostEffect>(); }

void PostEffectSetting::Start() {
  SettingManager::OnUpdateQualitySetting.Add(this, &PostEffectSetting::UpdateQualitySetting);
  UpdateQualitySetting();
}

void PostEffectSetting::UpdateQualitySetting() {
  // Without a settings manager the effect stays as it is; `Start` asks again after subscribing.
  if (!SettingManager::Instance()) return;
  SetEnablePostEffect(SettingManager::GetQuality() >= kLowestQualityWithEffects);
}

void PostEffectSetting::SetEnablePostEffect(bool value) {
  if (postProcessVolume) postProcessVolume->SetEnabled(value);
}

}  // namespace world
