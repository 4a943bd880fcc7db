/*
 * Turns a tap or the Flip action into one of two signals, changing the state first, so the first
 * flip fires onTurnedOff.
 */
#include "game/world/effects/wall_switch.h"

#include "engine/base/fields/fields.h"

namespace world {

ENGINE_REGISTER(WallSwitch);

void WallSwitch::Describe(engine::Fields<WallSwitch>& fields) {
  fields.Optional("onTurnedOn", &WallSwitch::onTurnedOn);
  fields.Optional("onTurnedOff", &WallSwitch::onTurnedOff);
  fields.Action("Flip", &WallSwitch::Flip);
}

void WallSwitch::Flip() {
  isOn = !isOn;
  (isOn ? onTurnedOn : onTurnedOff)();
}

}  // namespace world
