/*
 * Swaps goods at once where the base class would start a job. Interacting raises the trader
 * screen, for a player only, and `StartCraft` then takes the inputs, adds the result and pops it
 * up over the station.
 */
#include "game/objects/crafting/trader_object.h"

#include "engine/base/fields/fields.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/event_bus.h"
#include "game/events/object_menu_handlers.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"

namespace objects {

ENGINE_REGISTER(TraderObject);

void TraderObject::OnInteractive(Person person) {
  const engine::Ref<player::PlayerController> player = AsPlayer(person);
  if (!player) return;
  core::EventBus::RaiseEvent(&events::ICraftUIHandler::ShowTrader, player, this,
                             player->Data()->PositionCameraFoundation(),
                             player->Data()->PositionCameraPlayer());
}

void TraderObject::StartCraft(player::PlayerController& player, const core::RecipeData& recipe,
                              int count) {
  // A recipe that yields 2, ordered 3 times, comes out as one stack of 6.
  const core::FastItem goods =
      recipe.Result().GetItem()->GetFastItem(recipe.Result().Count() * count);
  // Paying comes first, so that room freed by the inputs can serve the result.
  player.Inventory()->Pay(recipe.GetResurces(count));
  player.Inventory()->AddItem(goods);
  PopUp(goods);
}

}  // namespace objects
