/*
 * Ties the player's speeds to their names in the data; all are required, so the zeros in the
 * header are only starting values.
 */
#include "game/player/movement_data.h"

#include "engine/base/fields/fields.h"

namespace player {

void MovementData::Describe(engine::Fields<MovementData>& fields) {
  fields.Required("speed", &MovementData::speed);
  fields.Required("runSpeed", &MovementData::runSpeed);
  fields.Required("hoverSpeed", &MovementData::hoverSpeed);
  fields.Required("crouchSpeed", &MovementData::crouchSpeed);
  fields.Required("rotationSpeed", &MovementData::rotationSpeed);
}

}  // namespace player
