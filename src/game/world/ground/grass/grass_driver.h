#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/events/player_handlers.h"
#include "game/world/ground/grass/detail_instance_buffer.h"

namespace engine {
class Texture;
}

namespace world {

/// What both kinds of ground do to show their grass: follow a camera, hide it on request, and work
/// on the GPU in the frames that are drawn.
class GrassDriver : public engine::Component,
                    public events::IDetailsHandler,
                    public events::IMainCameraHandler {
 public:
  void ShowGrass() override { showGrass = true; }
  void HideGrass() override { showGrass = false; }
  void SetMainCamera(engine::Ref<engine::Camera> camera) override { mainCamera = camera; }

  /// The tufts of the last drawn frame; empty until grass has been drawn.
  engine::Ref<DetailInstanceBuffer> Buffer() const { return buffer.get(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  /// Neither hidden nor switched off in the settings.
  bool IsGrassWanted() const;

  /// Lets everything in the scene that can wither see where the land is dirty.
  static void ShareDirt(engine::Ref<engine::Texture> dirtMask, const engine::Bounds& bounds);

  std::unique_ptr<DetailInstanceBuffer> buffer;

 private:
  void LateUpdate() override;
  virtual void Draw(const engine::Camera& camera) = 0;

  engine::Ref<engine::Camera> mainCamera;
  bool hadCamera = false;  ///< At this frame's late update.
  bool showGrass = true;
};

}  // namespace world
