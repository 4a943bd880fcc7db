/*
 * Copies the input into plain fields and gives the concrete states helpers that move, turn and
 * animate the player and steer the camera. The helpers reach the player through the agent's
 * controller on each call and cache nothing, and they can be const because what they change lives
 * in the controller, its node and the input object. Moving, turning and leg animation are separate
 * steps, so a state picks the ones it needs in a frame. Camera angles, messages and the joystick
 * reset leave through the event bus.
 */
#include "game/player/states/player_state.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/capsule_mover.h"
#include "engine/scene/time.h"
#include "game/core/agents/animation_controller.h"
#include "game/core/event_bus.h"
#include "game/events/message_handlers.h"
#include "game/player/animation_hashes.h"
#include "game/player/input/player_input.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"
#include "game/player/states/move_state.h"
#include "game/player/status/player_status.h"
#include "game/session/settings/music_manager.h"

namespace player {
namespace {

using engine::Quaternion;
using engine::SmoothDeltaTime;
using engine::Vector3;

// The pull is scaled by the speed too: at speed 3 the capsule is pushed down at 30 units a second,
// and at speed 0 not at all.
constexpr float kGroundPull = 10;  ///< Times the walking speed.
constexpr float kBlendRate = 5;    ///< At which the legs catch up with the stick, a second.
constexpr float kWorkTurnRate = 10;
/// The cosine of the widest angle from straight ahead at which the camera still follows the stick.
constexpr float kWidestFollow = -0.75f;

// Relies on `Normalized` giving the zero vector for a vector too short to have a direction, so
// tiny inputs count as zero too.
bool IsZero(Vector3 vector) { return engine::Normalized(vector) == Vector3(); }

}  // namespace

void PlayerState::Input(engine::Ref<core::AbstractInput> input) {
  const engine::Vector2 stick = input->GetMovement();
  movement = {stick.x, 0, stick.y};
  isCrouch = input->IsCrouch();
  isAction = input->IsAction();
  isSprint = input->IsSprint();
}

// The cast is unchecked: these states may only be run by an agent whose controller is a
// `PlayerController`.
PlayerController& PlayerState::Player() const {
  return static_cast<PlayerController&>(*agentController);
}

engine::Node& PlayerState::Body() const { return agentController->GetNode(); }

PlayerInput& PlayerState::Controls() const { return *Player().GetPlayerInput(); }

const MovementData& PlayerState::Speeds() const { return Player().Data()->GetMovementData(); }

core::StatusValue& PlayerState::Energy() const { return Player().Status()->Energy(); }

bool PlayerState::HasHoverboard() const {
  return Player().Inventory()->EquipmentInvenory()->Contains(core::ItemType::Hoverboard);
}

// The press is cleared before `MoveState` takes over, so that it does not start with the refused
// press still pending.
void PlayerState::Refuse(std::string_view messageKey) const {
  core::EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessage, messageKey);
  Controls().ResetAction();
  Player().ChangeState<MoveState>();
}

void PlayerState::PlaySound(engine::Ref<engine::Sound> sound, float volume) const {
  if (sound) Player().AudioSource()->PlayOnce(sound, session::MusicManager::SoundVolume() * volume);
}

void PlayerState::Walk(Vector3 direction, float speed) const {
  Player().CharacterController()->Move((direction - engine::kUp * kGroundPull) * speed *
                                       SmoothDeltaTime());
}

// Each call covers a share of the angle that is left, so the turn slows as it nears its end. At a
// rotation speed of 10, a frame of 0.02 s covers a fifth of it.
void PlayerState::TurnTo(Quaternion rotation) const {
  Body().SetRotation(
      engine::Slerp(Body().Rotation(), rotation, Speeds().RotationSpeed() * SmoothDeltaTime()));
}

void PlayerState::Face(Vector3 direction) const {
  if (!IsZero(engine::Flat(direction))) TurnTo(engine::LookRotation(engine::Flat(direction)));
}

// Uses a fixed rate instead of the one in the movement data. A point straight above or below the
// player gives no heading and leaves the rotation alone.
void PlayerState::FaceWork(Vector3 point) const {
  const Vector3 way = engine::Flat(point - Body().Position());
  if (IsZero(way)) return;
  Body().SetRotation(engine::Slerp(Body().Rotation(), engine::LookRotation(way),
                                   kWorkTurnRate * SmoothDeltaTime()));
}

void PlayerState::StandUpright() const { Body().SetRotation(YawOf(Body().Rotation())); }

// The blend is stored in the controller, so a new state carries on from the pace the last one
// left. With frames of 0.02 s, going from 0 to 1 gives 0.1, then 0.19.
Vector3 PlayerState::BlendAnimation(Vector3 goal) const {
  const Vector3 blended =
      engine::Lerp(Player().AnimationDirection(), goal, kBlendRate * SmoothDeltaTime());
  Player().SetAnimationDirection(blended);
  return blended;
}

void PlayerState::AnimateWalk(Vector3 goal) const {
  animationController->SetFloat(AnimationHashes::MovementForward,
                                glm::length(BlendAnimation(goal)));
}

// The stored direction is cleared as well; otherwise the next blend would start from the old pace.
void PlayerState::StandStill() const {
  Player().SetAnimationDirection({});
  animationController->SetFloat(AnimationHashes::MovementForward, 0);
}

void PlayerState::CameraRotation(Vector3 stick) const { CameraRotation(Player().Space(), stick); }

void PlayerState::CameraRotation(Quaternion space, Vector3 stick) const {
  // Straight back gives -1 and holds the camera, while sideways gives 0 and lets it follow. A
  // released stick is not backwards, but its zero direction is ignored by `SteerCamera`.
  const bool isBackwards = engine::Normalized(stick).z < kWidestFollow;
  SteerCamera(isBackwards ? Vector3() : space * stick);
}

void PlayerState::SteerCamera(Vector3 direction) const {
  PlayerInput& controls = Controls();
  if (!IsZero(direction) && !controls.IsActiveCameraRotation()) {
    controls.SetCameraDirection(engine::Slerp(controls.CameraDirection(),
                                              engine::LookRotation(direction), SmoothDeltaTime()));
  }
  // Raised even when nothing drifted, so that a direction set by dragging reaches the camera as
  // well.
  core::EventBus::RaiseEvent(&events::ICameraHandler::SetRotation,
                             engine::EulerAngles(controls.CameraDirection()));
}

Quaternion PlayerState::YawOf(Quaternion rotation) {
  return engine::Euler(0, engine::EulerAngles(rotation).y, 0);
}

void PlayerState::ResetJoystick() {
  core::EventBus::RaiseEvent(&events::IJoystickHandler::OnReset);
}

}  // namespace player
