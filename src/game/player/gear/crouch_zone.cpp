/*
 * Turns trigger contacts into crouch events on the bus, raising one when the player enters and the
 * other when the player leaves.
 */
#include "game/player/gear/crouch_zone.h"

#include "engine/base/fields/fields.h"
#include "engine/physics/collider.h"
#include "game/core/event_bus.h"
#include "game/events/player_handlers.h"
#include "game/player/player_controller.h"

namespace player {
ENGINE_REGISTER(CrouchZone);

void CrouchZone::OnTriggerEnter(engine::Collider& other) {
  if (!other.GetComponent<PlayerController>()) return;
  core::EventBus::RaiseEvent(&events::ICrouchHandler::OnShowCrouch);
}

void CrouchZone::OnTriggerExit(engine::Collider& other) {
  // The same test as on entry, so another collider leaving does not withdraw the button while the
  // player is inside.
  if (!other.GetComponent<PlayerController>()) return;
  core::EventBus::RaiseEvent(&events::ICrouchHandler::OnHideCrouch);
}

}  // namespace player
