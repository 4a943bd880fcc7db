/*
 * Shifts a node by startOffset when it starts, then slides it between two fixed places, which
 * Start must have recorded before PopUp or PopDown can aim at them.
 */
#include "game/world/effects/wires_popup.h"

#include "engine/base/fields/fields.h"

namespace world {

ENGINE_REGISTER(WiresPopup);

void WiresPopup::Describe(engine::Fields<WiresPopup>& fields) {
  fields.Optional("startOffset", &WiresPopup::startOffset);
  fields.Optional("popupTime", &WiresPopup::popupTime);
  fields.Action("PopUp", &WiresPopup::PopUp);
  fields.Action("PopDown", &WiresPopup::PopDown);
}

void WiresPopup::Start() {
  initialPosition = GetNode().Position();
  changedPosition = initialPosition + startOffset;
  GetNode().SetPosition(changedPosition);
}

void WiresPopup::SlideTo(engine::Vector3 target, float direction) {
  // One slide at a time, since two routines would both move the node.
  StopAllRoutines();
  StartRoutine(Slide(target, startOffset * direction / std::max(popupTime, 1.0f)));
}

engine::Routine WiresPopup::Slide(engine::Vector3 target, engine::Vector3 velocity) {
  for (float timeLeft = popupTime; timeLeft >= 0;) {
    timeLeft -= engine::DeltaTime();
    GetNode().SetPosition(GetNode().Position() + velocity * engine::DeltaTime());
    co_await engine::NextFrame();
  }
  // The steps may overshoot or fall short, so the node is put exactly on its target.
  GetNode().SetPosition(target);
}

}  // namespace world
