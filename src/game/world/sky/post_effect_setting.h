#pragma once

#include "engine/scene/component.h"

namespace engine {
class PostEffect;
}

namespace world {

/// Keeps the `PostEffect` of its node off at the lower quality levels.
class PostEffectSetting : public engine::Component {
 public:
  void UpdateQualitySetting();
  void SetEnablePostEffect(bool value);

 private:
  void OnCreate() override;
  void OnEnable() override { UpdateQualitySetting(); }
  void Start() override;

  engine::Ref<engine::PostEffect> postProcessVolume;
};

}  // namespace world
