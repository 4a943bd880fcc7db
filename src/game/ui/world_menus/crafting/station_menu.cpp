/*
 * Keeps the list of recipe cards and the one chosen card that the station menus build on. Init
 * stores the station and calls the derived UpdateView, which can fill the list through ShowRecipes
 * and pick a card through ChooseFirst. Clicks and count steps both end in the derived
 * UpdateButtons, so the buttons follow the chosen card.
 */
#include "game/ui/world_menus/crafting/station_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/objects/crafting/craft_object.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/ui/kit/recipes/quest_order.h"
#include "game/ui/kit/recipes/recipe_view.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

using engine::Ref;

void StationMenu::Describe(engine::Fields<StationMenu>& fields) {
  fields.Base<BuildingMenu>();
  fields.Required("closeButton", &StationMenu::closeButton);
  fields.Required("recipeViewPrefab", &StationMenu::recipeViewPrefab);
  fields.Required("scrollRecipes", &StationMenu::scrollRecipes);
}

void StationMenu::Init(Ref<player::PlayerController> player, Ref<objects::CraftObject> station,
                       engine::Vector3 cameraOffset, engine::Vector3 playerOffset) {
  // Set before UpdateView, because an override such as the trader's reads its recipes from it.
  craftObject = station;
  Show(player, *station, cameraOffset, playerOffset);
  UpdateView();
}

player::PlayerInventory& StationMenu::Inventory() const { return *playerController->Inventory(); }

void StationMenu::ShowRecipes(const std::vector<Ref<core::RecipeData>>& recipes) {
  ResizeCopies(recipeViews, recipeViewPrefab, recipes.size(),
               [this](Ref<RecipeView> card) { card->OnClick.Add(this, &StationMenu::OnClick); });
  for (std::size_t index = 0; index < recipes.size(); ++index) {
    recipeViews[index]->Init(recipes[index], playerController->Inventory());
    // This clears the mark and leaves currentRecipeView alone; that moves when a card goes through
    // OnClick.
    recipeViews[index]->SetSelected(false);
  }
}

void StationMenu::UpdateCards() const {
  for (const Ref<RecipeView>& card : recipeViews) card->UpdateView();
}

// Needs a chosen card. A recipe that gives 2, at a count of 3, yields a stack of 6.
core::FastItem StationMenu::ChosenGoods() const {
  const core::RecipeData::RecipeResurces& result = currentRecipeView->Data()->Result();
  return result.GetItem()->GetFastItem(result.Count() * currentRecipeView->Count());
}

void StationMenu::OnClick(Ref<RecipeView> card) {
  // The old card is unmarked first, so a second click on the same card leaves it selected.
  if (currentRecipeView) currentRecipeView->SetSelected(false);
  currentRecipeView = card;
  card->SetSelected(true);
  UpdateButtons();
}

void StationMenu::ChangeCount(int step) {
  if (!currentRecipeView) return;
  // The count stays at 1 or more: a step of -1 from 1 gives max(1, 0) = 1. No upper bound is
  // applied here.
  currentRecipeView->SetCount(std::max(1, currentRecipeView->Count() + step));
  UpdateButtons();
}

void StationMenu::ChooseFirst(Ref<RecipeView> card) {
  if (!card) return;
  OnClick(card);
  StartRoutine(UpdatePositionScroll());
}

Ref<RecipeView> StationMenu::SuggestCard() const {
  // An empty list gives a null card, which ChooseFirst ignores; the check also guards the front()
  // below.
  if (recipeViews.empty()) return {};
  const auto order = QuestOrder::Among(recipeViews, Inventory());
  if (!order || !Suggests(*order->card->Data()->Result().GetItem())) return recipeViews.front();
  order->card->SetCount(order->count);
  return order->card;
}

engine::Routine StationMenu::UpdatePositionScroll() {
  co_await engine::NextFrame();  // By then the list is laid out.
  const auto heightOf = [](Ref<RecipeView> card) { return card->GetNode().LocalPosition().y; };
  // The offset is the chosen card's distance below the first. With the first at y = 0 and the
  // chosen at y = -240, it is 0 - (-240) = 240.
  scrollRecipes->SetOffset(heightOf(recipeViews.front()) - heightOf(currentRecipeView));
}

}  // namespace ui
