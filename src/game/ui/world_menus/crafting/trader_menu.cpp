/*
 * Runs the exchange with a trader on top of the shared card list. UpdateView fills the list from
 * the station's recipes and chooses a card, which sets the buttons; Buy then hands the chosen
 * offer and its count to the station. The menu stays open, so Buy refreshes the cards and buttons
 * itself.
 */
#include "game/ui/world_menus/crafting/trader_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/event_bus.h"
#include "game/events/message_handlers.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/crafting/craft_object.h"
#include "game/objects/crafting/trader_object.h"
#include "game/player/inventory/player_inventory.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/recipes/recipe_view.h"
#include "game/ui/kit/widgets/availability.h"

namespace ui {

ENGINE_REGISTER(TraderMenu);
const bool kIsAdded =
    MenuCalls<&events::ICraftUIHandler::ShowTrader, &events::ICraftUIHandler::CloseTrader,
              TraderMenu, Controls::OffWithQuests>::Add();

void TraderMenu::Describe(engine::Fields<TraderMenu>& fields) {
  fields.Base<StationMenu>();
  fields.Required("buyButton", &TraderMenu::buyButton);
  fields.Required("addButton", &TraderMenu::addButton);
  fields.Required("removeButton", &TraderMenu::removeButton);
}

void TraderMenu::OnCreate() {
  StationMenu::OnCreate();
  buyButton->onClick.Add(this, &TraderMenu::Buy);
  addButton->onClick.Add(this, [this] { Add(); });
  removeButton->onClick.Add(this, [this] { Remove(); });
}

void TraderMenu::RaiseClose() { core::EventBus::RaiseEvent(&events::ICraftUIHandler::CloseTrader); }

// A quest that asks for money picks no offer, so SuggestCard falls back to the first card.
bool TraderMenu::Suggests(const core::Item& item) const { return !item.IsMoney(); }

void TraderMenu::UpdateView() {
  ShowRecipes(craftObject->Data()->Recips());
  // Comes after ShowRecipes, since the suggestion is made among the cards that it has just set up.
  ChooseFirst(SuggestCard());
}

void TraderMenu::UpdateButtons() {
  // Reads the chosen card unchecked, so callers must have one. At a count of 1 there is nothing
  // left to remove.
  SetAvailable(*removeButton, currentRecipeView->Count() > 1);
  SetAvailable(*addButton, currentRecipeView->CanBuild());
  buyButton->SetInteractable(currentRecipeView->CanBuild());
}

void TraderMenu::Buy() {
  if (!currentRecipeView || !currentRecipeView->CanBuild()) return;

  // Coins take no room, so a player with a full bag can still sell.
  const core::RecipeData& offer = *currentRecipeView->Data();
  // Room is checked for the whole count before the exchange starts, so a refusal leaves goods and
  // payment untouched.
  if (!offer.Result().GetItem()->IsMoney() && !Inventory().CanAddItem(ChosenGoods())) {
    core::EventBus::RaiseEvent<events::IMessageUIHandler>(
        [](auto& panel) { panel.ShowMessagePanel("NoInventorySpace"); });
    return;
  }
  craftObject->StartCraft(*playerController, offer, currentRecipeView->Count());
  // The cards go first: they work out anew what the player can pay, and UpdateButtons reads that
  // answer from the chosen card.
  UpdateCards();
  UpdateButtons();
}

}  // namespace ui
