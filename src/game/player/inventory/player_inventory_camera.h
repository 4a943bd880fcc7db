#pragma once

#include "engine/scene/component.h"
#include "game/events/menu_handlers.h"

namespace engine {
class Camera;
}

namespace player {

/// Runs the camera that draws the player into a texture, for as long as the inventory is open.
class PlayerInventoryCamera : public engine::Component, public events::IInventoryUIHandler {
 public:
  static void Describe(engine::Fields<PlayerInventoryCamera>& fields);

  void ShowInventory(engine::Ref<PlayerInventory> playerInventory) override;
  void CloseInventory() override;

 private:
  void OnCreate() override;

  engine::Ref<engine::Camera> cameraInventory;
};

}  // namespace player
