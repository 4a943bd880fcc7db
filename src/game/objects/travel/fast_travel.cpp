/*
 * A travel point that opens once the player has come near it, and shows the map when used. Each
 * frame `LateUpdate` measures the distance until the point is open; from then on the flag is kept
 * in the record and does not go back.
 */
#include "game/objects/travel/fast_travel.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/sprite.h"
#include "game/core/event_bus.h"
#include "game/core/save/location_object.h"
#include "game/events/menu_handlers.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"

namespace objects {

ENGINE_REGISTER(FastTravel);

void FastTravel::Describe(engine::Fields<FastTravel>& fields) {
  fields.Base<InteractiveObject>();
  fields.Required("pointSpawn", &FastTravel::pointSpawn);
  fields.Optional("radiusOpen", &FastTravel::radiusOpen);
  fields.Optional("interactiveSprite", &FastTravel::interactiveSprite);
}

void FastTravel::OnInteractive(Person person) {
  if (AsPlayer(person)) core::EventBus::RaiseEvent(&events::IMapUIHandler::ShowMap);
}

void FastTravel::LateUpdate() {
  // A record stored before the restore would make a new location count as visited.
  if (isOpen || !isSpawned) return;
  const auto player = player::PlayerManager::GetPlayerController();
  if (!player) return;
  // Height counts too, and standing exactly at the radius opens it.
  if (glm::distance(player->GetNode().Position(), GetNode().Position()) > radiusOpen) return;
  // Set before the record is updated, which reads it.
  isOpen = true;
  UpdateProperties();
}

void FastTravel::Spawn(const core::LocationObject& record) {
  // Taken over before the base spawns, so a point that was already open is not opened anew.
  isOpen = record.IsFinished;
  InteractiveObject::Spawn(record);
}

core::LocationObject FastTravel::GetLocationObject() const {
  core::LocationObject record = InteractiveObject::GetLocationObject();
  record.TypeObject = core::TypeObject::Travel;
  // Where a traveller arrives, which may lie apart from the object's own position.
  record.AdditivePosition = pointSpawn->Position();
  record.AdditiveRotation = engine::EulerAngles(pointSpawn->Rotation());
  record.IsFinished = isOpen;
  return record;
}

}  // namespace objects
