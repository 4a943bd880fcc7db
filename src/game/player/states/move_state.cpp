/*
 * Turns the player's input into steps on foot, and hands over to BoardState or to the object at
 * hand. Input first cuts a sprint that the breath cannot pay for; Update then settles crouching,
 * since that decides both the speed and whether the board may be used. The state changes come last
 * in the frame.
 */
#include "game/player/states/move_state.h"

#include "engine/scene/time.h"
#include "game/core/agents/animation_controller.h"
#include "game/player/animation_hashes.h"
#include "game/player/input/input_manager.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"
#include "game/player/states/board_state.h"
#include "game/player/status/player_status.h"

namespace player {
namespace {

constexpr float kRunningPace = 2;

}  // namespace

void MoveState::Input(engine::Ref<core::AbstractInput> input) {
  PlayerState::Input(input);

  // The data is tested first because SprintCost reads it. The breath must exceed one frame's cost:
  // at 10 per second and a frame of 0.02 seconds, a sprint with 0.2 left is cut.
  const bool hasBreath =
      Player().Data() && Player().Status()->EnergySprint().Value() > SprintCost();
  if (!isSprint || hasBreath) return;
  isSprint = false;
  InputManager::SetSprint(false);
  ResetJoystick();
}

void MoveState::Update() {
  if (!Player().Data()) return;

  // Under a low ceiling the player crouches whatever the button says, and there is no room to ride.
  isCrouch = Player().RequestCrouch(isCrouch);
  animationController->SetBool(AnimationHashes::Crouch, isCrouch);
  const bool boards = (isSprint || InputManager::AutoMove()) && !isCrouch && HasHoverboard();

  if (!boards) Movement();
  Face(Player().Space() * movement);
  CameraRotation(movement);

  if (boards) {
    Player().ChangeState<BoardState>();
  } else if (isAction) {
    Player().OnInteractive();
  }
}

void MoveState::Movement() {
  float speed = isCrouch ? Speeds().CrouchSpeed() : Speeds().Speed();
  // Running overrides the crouching speed too. Breath is spent below only while the player really
  // moves.
  if (isSprint) speed = Speeds().RunSpeed();

  if (isSprint && movement != engine::Vector3()) {
    core::StatusValue& breath = Player().Status()->EnergySprint();
    breath.SetValue(breath.Value() - SprintCost());
  }
  Walk(Player().Space() * movement, speed);
  AnimateWalk(isSprint ? movement * kRunningPace : movement);
}

float MoveState::SprintCost() const {
  return static_cast<float>(Player().Data()->RemoveEnergySprintPerSecond()) *
         engine::SmoothDeltaTime();
}

}  // namespace player
