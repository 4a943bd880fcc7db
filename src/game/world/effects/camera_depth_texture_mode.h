#pragma once

#include "engine/scene/component.h"

namespace world {

enum class DepthTextureMode { None, Depth };

/// Gives the camera on its node a depth texture at the highest quality only.
class CameraDepthTextureMode : public engine::Component {
 public:
  static void Describe(engine::Fields<CameraDepthTextureMode>& fields);

  void SetCameraDepthTextureMode(DepthTextureMode mode);

 private:
  void OnCreate() override;
  void FollowQuality();
};

}  // namespace world
