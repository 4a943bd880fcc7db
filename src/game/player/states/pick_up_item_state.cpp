/*
 * Charges for a pick-up and plays the reach, and lets the object hand over when the animation
 * ends. Control passes from Enter to AnimationEnd through the OnAnimationEnd subscription, which
 * Exit removes, so a reach that is cut short hands over nothing.
 */
#include "game/player/states/pick_up_item_state.h"

#include "game/core/agents/animation_controller.h"
#include "game/core/catalogue/object_data.h"
#include "game/objects/interactive_game_object.h"
#include "game/player/animation_hashes.h"
#include "game/player/input/player_input.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"
#include "game/player/states/move_state.h"
#include "game/player/status/player_status.h"

namespace player {
namespace {

constexpr float kPickUpVolume = 0.5f;

}  // namespace

void PickUpItemState::Enter(const core::Transition& transition) {
  interactiveObject = dynamic_cast<const PickUpItemTransition&>(transition).interactiveObject;

  const auto cost = static_cast<float>(interactiveObject->Data()->EnergyPickUpResurces());
  if (Energy().Value() < cost) return Refuse("NotEnoughEnergy");
  if (!Player().Inventory()->CanAnyAddItems(interactiveObject->GetInventory())) {
    return Refuse("NoInventorySpace");
  }
  // Paid after both checks, so that a refusal costs nothing. Leaving early does not give it back.
  Energy().SetValue(Energy().Value() - cost);

  const float rise = interactiveObject->GetNode().Position().y - Body().Position().y;
  // Set before the trigger, so that the animation starts with the right height. The sign is
  // dropped: 0.4 above and 0.4 below look the same.
  animationController->SetFloat(AnimationHashes::kInteractHeight, std::abs(rise));
  animationController->SetTrigger(AnimationHashes::kInteract);
  StandStill();
  animationController->OnAnimationEnd.Add(this, &PickUpItemState::AnimationEnd);
}

void PickUpItemState::Exit() {
  animationController->OnAnimationEnd.Remove(this, &PickUpItemState::AnimationEnd);
}

void PickUpItemState::AnimationEnd() {
  // MoveState uses what is at hand while the action is on, so it is reset before going back there.
  Controls().ResetAction();
  PlaySound(Player().Data()->PickUp(), kPickUpVolume);
  if (interactiveObject) interactiveObject->OnUse(&Player());
  Player().ChangeState<MoveState>();
}

}  // namespace player
