/*
 * Merges the stick and the keyboard into one movement vector each frame, while the other controls
 * change through the static setters.
 */
#include "game/player/input/input_manager.h"

#include "engine/base/fields/fields.h"
#include "engine/platform/window/input.h"
#include "game/core/event_bus.h"
#include "game/events/player_handlers.h"

namespace player {
ENGINE_REGISTER(InputManager);

bool InputManager::IsSprint() {
  return Instance()->isSprint || engine::GetInput().IsHeld(engine::Key::LeftShift);
}

void InputManager::ResetAction() {
  if (Instance()) SetAction(false);
}

void InputManager::Reset() {
  const engine::Ref<InputManager> manager = Instance();
  // PlayerInput calls this as it is destroyed, when there may be no manager left.
  if (!manager) return;

  manager->joystickMovement = {};
  // Cleared along with the stick, or Movement would report the old direction until the next
  // Update.
  manager->movement = {};
  manager->isAction = false;
  manager->isSprint = false;
  manager->autoMove = false;
  // Raised last, so handlers find the state already cleared.
  core::EventBus::RaiseEvent(&events::IJoystickHandler::OnReset);
}

void InputManager::Update() {
  const bool isStickAtRest = engine::Normalized(joystickMovement) == engine::Vector2();
  // Normalised, so that two keys are no faster than one.
  movement =
      isStickAtRest ? engine::Normalized(engine::GetInput().KeyboardAxes()) : joystickMovement;
}

}  // namespace player
