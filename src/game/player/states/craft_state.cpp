/*
 * Runs a recipe as a HammerState job, counting the strokes in the station's own craft, so that
 * they outlast this state. Enter wants energy for the whole recipe and room for at least some of
 * the items, and Update gives up once the energy runs out. A finished batch leads straight on to
 * PickUpItemState.
 */
#include "game/player/states/craft_state.h"

#include "game/core/catalogue/recipe_data.h"
#include "game/core/event_bus.h"
#include "game/events/hud_handlers.h"
#include "game/objects/crafting/craft_object.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/player/states/move_state.h"
#include "game/player/states/pick_up_item_state.h"
#include "game/player/status/player_status.h"

namespace player {

void CraftState::Enter(const core::Transition& transition) {
  craftObject = dynamic_cast<const CraftStateTransition&>(transition).craftObject;
  const core::RecipeData& recipe = *craftObject->GetCraft()->GetRecipeData();
  if (Energy().Value() < static_cast<float>(recipe.Energy())) return Refuse("NotEnoughEnergy");
  if (!Player().Inventory()->CanAnyAddItems(craftObject->GetInventory())) {
    return Refuse("NoInventorySpace");
  }
  StartInteract({craftObject, Stroke::Crafting, recipe.Energy(), recipe.TimePlayerCraft(),
                 [this](bool success) { CarftEnd(success); }});
}

void CraftState::Update() {
  // A station that is gone skips this check and falls to HammerState::Update, which ends the job
  // with false.
  if (craftObject && Energy().Value() <= 0) return Refuse("NotEnoughEnergy");
  HammerState::Update();
}

void CraftState::Exit() {
  core::EventBus::RaiseEvent(&events::IHealthChangeHundler::OnHide);
  HammerState::Exit();
}

float CraftState::Progress() const {
  return static_cast<float>(craftObject->GetCraft()->craftProgress);
}

void CraftState::AddSecond() {
  int& strokes = craftObject->GetCraft()->craftProgress;
  strokes = engine::SaturatedSum(strokes, 1);
}

void CraftState::CarftEnd(bool success) {
  if (!success) return Player().ChangeState<MoveState>();
  Player().ChangeState<PickUpItemState>(PickUpItemTransition(craftObject));
  Sound();
  // The next batch counts from zero. A job broken off returns above and keeps its strokes.
  craftObject->GetCraft()->craftProgress = 0;
}

}  // namespace player
