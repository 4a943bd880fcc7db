/*
 * Draws a recipe's card from the recipe, the inventory and the craft count that it keeps. Init and
 * a changed count both lead to UpdateView, which redraws the whole card. Within it UpdateInputs
 * has to come before the result, because it sets the canBuild that the marks depend on. The card
 * does not listen to the inventory, so new amounts appear with the next UpdateView.
 */
#include "game/ui/kit/recipes/recipe_view.h"
#include "game/ui/kit/widgets/availability.h"

#include <fmt/format.h>

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/utility.h"
#include "game/player/inventory/player_inventory.h"
#include "game/ui/kit/recipes/recource_view.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {
namespace {

void SetTexts(const std::vector<engine::Ref<engine::Label>>& labels, const std::string& text) {
  for (const engine::Ref<engine::Label>& label : labels) label->SetText(text);
}

}  // namespace

ENGINE_REGISTER(RecipeView);

void RecipeView::Describe(engine::Fields<RecipeView>& fields) {
  fields.Optional("nameText", &RecipeView::nameText);
  fields.Optional("descriptionText", &RecipeView::descriptionText);
  fields.Optional("time", &RecipeView::time);
  fields.Optional("selectedRecipe", &RecipeView::selectedRecipe);
  fields.Optional("unselectedRecipe", &RecipeView::unselectedRecipe);
  fields.Optional("reciptItems", &RecipeView::reciptItems);
  fields.Optional("resultItems", &RecipeView::resultItems);
  fields.Optional("clickButton", &RecipeView::clickButton);
  fields.Optional("rect", &RecipeView::rect);
  fields.Optional("selected", &RecipeView::selected);
}

void RecipeView::OnCreate() {
  if (clickButton) clickButton->onClick.Add(this, &RecipeView::Click);
}

void RecipeView::Init(engine::Ref<core::RecipeData> recipe,
                      engine::Ref<player::PlayerInventory> inventory) {
  recipeData = recipe;
  playerInventory = inventory;
  UpdateView();
}

void RecipeView::SetCount(int value) {
  // The same count skips the redraw, so this call does not refresh a card whose inventory has
  // changed.
  if (value == countCraft) return;
  countCraft = value;
  UpdateView();
}

void RecipeView::UpdateView() {
  // SetCount may come before Init: the count is kept, and the card is drawn once the recipe and
  // the inventory are there.
  if (!recipeData || !playerInventory || !recipeData->Result().GetItem()) return;
  const core::RecipeData::RecipeResurces& result = recipeData->Result();

  SetTexts(nameText, result.GetItem()->NameItem());
  SetTexts(descriptionText, result.GetItem()->DescriptionItem());
  // The time for the whole batch: 30 seconds and a count of 4 give 120.
  UpdateTimer(recipeData->Time() * static_cast<float>(countCraft));
  for (const engine::Ref<engine::Label>& label : time) {
    SetShown(label->GetNode().Parent(), recipeData->Time() > 0);
  }

  UpdateInputs();
  ShowResult(std::to_string(countCraft * result.Count()), canBuild);
  SetShown(selected, canBuild);
  SetShown(rect, !canBuild);
  // Decided anew at each redraw, so a card that was hidden elsewhere comes back here if its recipe
  // is unlocked.
  GetNode().SetActive(recipeData->IsUnlockRecipe());
}

void RecipeView::UpdateInputs() {
  const auto& inputs = recipeData->Resurces();
  // One short input is enough to clear this, and a recipe without inputs can be built.
  canBuild = true;
  for (std::size_t index = 0; index < inputs.size(); ++index) {
    const engine::Ref<core::Item> item = inputs[index].GetItem();
    const int held = playerInventory->GetCount(item->ID(), true);
    // With 3 per craft and a count of 2 this is 6, so 5 held is too few.
    const int needed = inputs[index].Count() * countCraft;
    if (held < needed) canBuild = false;
    // A recipe may have more inputs than the card has views. The extra ones are not drawn, but
    // they still count for canBuild.
    if (index < reciptItems.size()) reciptItems[index]->InitCost(item->Icon(), held, needed);
  }
  for (std::size_t index = 0; index < reciptItems.size(); ++index) {
    SetShown(reciptItems[index], index < inputs.size());
  }
}

// Replaces the crafted amount until the next UpdateView writes it back. Init must have set the
// recipe first, because ShowResult takes the icon from it.
void RecipeView::UpdateResult(int count, int maxCount) {
  ShowResult(fmt::format("{}/{}", count, maxCount), false);
}

void RecipeView::ShowResult(const std::string& text, bool isMarked) {
  for (const engine::Ref<RecourceView>& view : resultItems) {
    view->Init(recipeData->Result().GetItem()->Icon(), text, isMarked);
  }
}

void RecipeView::UpdateTimer(float seconds) {
  SetTexts(time, core::Utility::FloatToTimeFormat(seconds));
}

void RecipeView::SetSelected(bool value) {
  // The two nodes work as a pair: if either is missing, neither is touched.
  if (!selectedRecipe || !unselectedRecipe) return;
  selectedRecipe->SetActive(value);
  unselectedRecipe->SetActive(!value);
}

void RecipeView::SetActiveCanvas(bool value) { SetAvailable(*this, value); }

}  // namespace ui
