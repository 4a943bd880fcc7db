#include "game/player/input/player_input.h"

#include "engine/base/fields/fields.h"
#include "game/core/event_bus.h"
#include "game/player/input/input_manager.h"

namespace player {
namespace {

// The pitch is kept out of the arc between these two.
constexpr float kFurthestDown = 20;
constexpr float kFurthestUp = 320;
/// A pitch in that arc goes to the upper end from here on.
constexpr float kWatershed = 60;

float LimitPitch(float pitch) {
  if (pitch < kFurthestDown || pitch > kFurthestUp) return pitch;
  return pitch > kWatershed ? kFurthestUp : kFurthestDown;
}

}  // namespace

ENGINE_REGISTER(PlayerInput);

void PlayerInput::OnCreate() { core::EventBus::Subscribe(this); }

void PlayerInput::OnDestroy() { InputManager::Reset(); }

bool PlayerInput::IsAction() const { return isActive && InputManager::IsAction(); }

bool PlayerInput::IsSprint() const { return InputManager::IsSprint(); }

engine::Vector2 PlayerInput::GetMovement() const {
  return isActive ? InputManager::Movement() : engine::Vector2();
}

void PlayerInput::ResetAction() { InputManager::ResetAction(); }

void PlayerInput::ChangeCameraRotation(engine::Vector2 direction) {
  cameraInput = engine::Normalized(direction);
  const engine::Vector3 angles = engine::EulerAngles(cameraDirection);
  cameraDirection =
      engine::Euler(LimitPitch(angles.x + direction.x), angles.y + direction.y, angles.z);
}

}  // namespace player
