/*
 * Shows the loot panel over an object while the player can still shuffle about. Enter opens the
 * panel and notes where the player stands; Update moves the player and then decides whether the
 * panel may stay. Exit raises OnHide whatever the reason for leaving, so the panel does not
 * outlive the state.
 */
#include "game/player/states/inventory_interact_state.h"

#include "engine/physics/capsule_mover.h"
#include "engine/scene/time.h"
#include "game/core/agents/animation_controller.h"
#include "game/core/event_bus.h"
#include "game/events/hud_handlers.h"
#include "game/objects/dirt/interactive_player_dirt.h"
#include "game/player/animation_hashes.h"
#include "game/player/input/player_input.h"
#include "game/player/movement_data.h"
#include "game/player/player_controller.h"
#include "game/player/states/move_state.h"

namespace player {
namespace {

using events::IMiniInventotyHundler;
using objects::InteractivePlayerDirt;

constexpr float kLeaveDistance = 1;

}  // namespace

void InventoryInteractState::Enter(const core::Transition& transition) {
  const auto* order = transition.As<InventoryInteractTransition>();
  interactiveObject = order ? order->interactiveObject : nullptr;
  startPosition = Body().Position();
  // No panel opens without an object. The state still has to be left, and the next Update does
  // that, as HasLoot is false.
  if (!interactiveObject) return;

  core::EventBus::RaiseEvent<IMiniInventotyHundler>([this](IMiniInventotyHundler& panel) {
    const engine::Vector3 position = interactiveObject->PositionWithOffset();
    if (const auto pile = interactiveObject.As<InteractivePlayerDirt>()) {
      panel.OnShowMiniInventory(position, Player().Inventory(), pile);
    } else {
      panel.OnShowMiniInventory(position, Player().Inventory(), &interactiveObject->GetInventory());
    }
  });
}

void InventoryInteractState::Update() {
  Movement();
  Face(Player().Space() * movement);
  CameraRotation(movement);

  // A straight line from where the panel opened, not from the object: 0.9 ahead and 0.5 aside is
  // about 1.03 and closes it, while pacing to and fro within the distance does not.
  const bool hasLeft = glm::distance(startPosition, Body().Position()) >= kLeaveDistance;
  if (hasLeft || !HasLoot()) Player().ChangeState<MoveState>();
}

void InventoryInteractState::Movement() {
  isCrouch = Player().RequestCrouch(isCrouch);
  animationController->SetBool(AnimationHashes::Crouch, isCrouch);
  AnimateWalk(movement);

  const float speed = isCrouch ? Speeds().CrouchSpeed() : Speeds().Speed();
  Player().CharacterController()->Move(Player().Space() * movement * speed *
                                       engine::SmoothDeltaTime());
}

// An empty inventory is not looked for here: a pile is done when it turns to trash, and another
// object when it is gone or dead.
bool InventoryInteractState::HasLoot() const {
  if (!interactiveObject || interactiveObject->IsDead()) return false;
  const auto pile = interactiveObject.As<InteractivePlayerDirt>();
  return !pile || !pile->IsTrash();
}

void InventoryInteractState::Exit() {
  Controls().ResetAction();
  core::EventBus::RaiseEvent(&IMiniInventotyHundler::OnHide);
}

}  // namespace player
