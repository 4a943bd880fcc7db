#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace world {

/// Changes for a while which layers a camera draws.
class SetCameraMask : public engine::Component {
 public:
  static void Describe(engine::Fields<SetCameraMask>& fields);

  /// Remembers the main camera's mask, whichever camera is changed.
  void SetMask();
  void RestoreMask();

 private:
  engine::LayerMask layerMask = 0;
  engine::LayerMask previousMask = 0;
  engine::Ref<engine::Camera> camera;
};

}  // namespace world
