/*
 * Sends the player to the next location as soon as their collider enters the trigger.
 */
#include "game/world/locations/move_to_scene.h"

#include "engine/base/fields/fields.h"
#include "engine/physics/collider.h"
#include "game/player/player_controller.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/location_manager.h"

namespace world {

ENGINE_REGISTER(MoveToScene);

void MoveToScene::Describe(engine::Fields<MoveToScene>& fields) {
  fields.Required("nextLocation", &MoveToScene::nextLocation);
}

void MoveToScene::OnTriggerEnter(engine::Collider& other) {
  // Other colliders enter the trigger too, so only one that has a PlayerController sets off the
  // change.
  if (other.GetComponent<player::PlayerController>()) LocationManager::LoadScene(nextLocation);
}

}  // namespace world
