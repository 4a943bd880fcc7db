/*
 * Switches a camera on and off as the inventory's events arrive over the event bus.
 */
#include "game/player/inventory/player_inventory_camera.h"

#include "engine/base/fields/fields.h"
#include "engine/render/camera.h"
#include "game/core/event_bus.h"

namespace player {
ENGINE_REGISTER(PlayerInventoryCamera);

void PlayerInventoryCamera::Describe(engine::Fields<PlayerInventoryCamera>& fields) {
  fields.Required("cameraInventory", &PlayerInventoryCamera::cameraInventory);
}

void PlayerInventoryCamera::OnCreate() {
  // Starts from a known state, whatever the scene has set, so that the first `ShowInventory` turns
  // the camera on.
  CloseInventory();
  core::EventBus::Subscribe(this);
}

void PlayerInventoryCamera::ShowInventory(engine::Ref<PlayerInventory>) {
  // Asking for the inventory while it is open closes it.
  cameraInventory->SetEnabled(!cameraInventory->IsEnabled());
}

void PlayerInventoryCamera::CloseInventory() { cameraInventory->SetEnabled(false); }

}  // namespace player
