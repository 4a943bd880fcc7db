/*
 * Ties a trigger volume to its room: what enters is either the player, whose presence is flagged,
 * or an object, which is told its room. A lookup by point goes through the same zones.
 */
#include "game/objects/rooms/inside_zone.h"

#include "engine/base/fields/fields.h"
#include "engine/physics/collider.h"
#include "game/core/utility.h"
#include "game/objects/rooms/inside_room.h"
#include "game/player/player_controller.h"

namespace objects {

ENGINE_REGISTER(InsideZone);

void InsideZone::Describe(engine::Fields<InsideZone>& fields) {
  fields.Required("insideRoom", &InsideZone::insideRoom);
}

engine::Ref<InsideZone> InsideZone::IsInsideOnZone(engine::Vector3 point) {
  for (const engine::Ref<InsideZone>& zone : All) {
    const engine::Bounds bounds = zone->GetComponent<engine::Collider>()->WorldBounds();
    if (core::Utility::ZoneContainsPoint(point, bounds.Center(), bounds.Size())) return zone;
  }
  return {};
}

void InsideZone::OnTriggerEnter(engine::Collider& other) {
  if (other.GetComponent<player::PlayerController>()) {
    // Someone who came by the door is already flagged, and setting it again would update the
    // quests for nothing.
    if (!insideRoom->PlayerInRoom()) insideRoom->SetPlayerInRoom(true);
  } else if (const auto object = other.GetNode().GetInParents<InteractiveObject>()) {
    object->SetInRoom(insideRoom);
  }
}

}  // namespace objects
