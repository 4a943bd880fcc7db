/*
 * Wears an object down in two phases, split by `isStartDestraction`. Enter checks energy and room,
 * takes the tool and waits for the animation to end; OnTakedAnimation then starts the routine that
 * strikes. The object may vanish between strikes, so both Update and the routine look for that and
 * return to MoveState. Exit undoes either phase, as the state can be left in the middle of both.
 */
#include "game/player/states/object_extraction_state.h"

#include "game/core/agents/animation_controller.h"
#include "game/core/catalogue/object_data.h"
#include "game/objects/interactive_game_object.h"
#include "game/player/animation_hashes.h"
#include "game/player/gear/hand_controller.h"
#include "game/player/input/player_input.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/player/states/move_state.h"
#include "game/player/status/player_status.h"

namespace player {
namespace {

constexpr double kStrikeSeconds = 1;
constexpr float kStrikeDamage = 1;
constexpr float kStrikeVolume = 0.7f;
constexpr float kPutAwaySeconds = 1;

}  // namespace

void ObjectExtractionState::Enter(const core::Transition& transition) {
  const auto& order = dynamic_cast<const ObjectExtractionTransition&>(transition);
  interactiveObject = order.interactiveObject;

  if (Energy().Value() < StrikeCost()) return Refuse("NotEnoughEnergy");
  if (!Player().Inventory()->CanAddItems(interactiveObject->GetInventory())) {
    return Refuse("NoInventorySpace");
  }

  Player().Hand()->TakeItem(order.slot, interactiveObject);
  animationController->SetBool(AnimationHashes::kGun, true);
  StandStill();
  animationController->OnAnimationEnd.Add(this, &ObjectExtractionState::OnTakedAnimation);

  const float health = interactiveObject->Health();
  const auto durability = static_cast<float>(interactiveObject->Data()->Durability());
  // The damage done so far and the health left: a durability of 10 with 7 health gives 3 and 7.
  interactiveObject->StartAnimation(durability - health, health);
}

void ObjectExtractionState::Update() {
  if (!isStartDestraction) return;
  if (!interactiveObject) return Player().ChangeState<MoveState>();

  FaceWork(interactiveObject->PointMove());
  CameraRotation(movement);
}

void ObjectExtractionState::Exit() {
  Controls().ResetAction();
  Player().Hand()->RemoveItem(kPutAwaySeconds);
  animationController->SetBool(AnimationHashes::kGun, false);
  // Still needed when the state is left before the tool is in hand; otherwise the strikes would
  // start from outside the state.
  animationController->OnAnimationEnd.Remove(this, &ObjectExtractionState::OnTakedAnimation);
  isStartDestraction = false;
  if (interactiveObject) interactiveObject->StopAnimation();
  interactRoutine.Stop();
}

void ObjectExtractionState::OnTakedAnimation() {
  // Listens once only, or the end of a later animation would start a second routine beside the
  // first.
  animationController->OnAnimationEnd.Remove(this, &ObjectExtractionState::OnTakedAnimation);
  isStartDestraction = true;
  // If the object went while the tool was being taken, no routine starts, and Update leaves the
  // state now that the flag is set.
  if (interactiveObject) interactRoutine = Player().StartRoutine(IEInteract());
}

engine::Routine ObjectExtractionState::IEInteract() {
  do {
    Strike();
    co_await engine::Seconds(kStrikeSeconds);
  } while (CanStrikeAgain());
  Player().ChangeState<MoveState>();
}

void ObjectExtractionState::Strike() {
  // The cost and the sound are read from the object, so they come before the damage, which may
  // finish it off.
  Energy().SetValue(Energy().Value() - StrikeCost());
  PlaySound(interactiveObject->Data()->DamageSound(), kStrikeVolume);
  interactiveObject->OnDamage(&Player(), kStrikeDamage);
}

bool ObjectExtractionState::CanStrikeAgain() const {
  // Going on takes some energy, not the full cost that Enter asks for: at 5 a strike, 3 left still
  // allows one more.
  return isAction && interactiveObject && !interactiveObject->IsDead() && Energy().Value() > 0;
}

float ObjectExtractionState::StrikeCost() const {
  return static_cast<float>(interactiveObject->Data()->GetPrice().Energy());
}

}  // namespace player
