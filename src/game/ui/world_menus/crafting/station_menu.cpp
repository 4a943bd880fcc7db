#include "game/ui/world_menus/crafting/station_menu.h"

#include "engine/base/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/event_bus.h"
#include "game/core/events/player_handlers.h"
#include "game/objects/crafting/craft_object.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/quests/stages/stage_item_quest.h"
#include "game/ui/framework/recipes/recipe_view.h"
#include "game/ui/framework/widgets/copies.h"

namespace ui {
namespace {

using engine::Ref;

constexpr float kUnavailableAlpha = 0.6f;

/// What the current quest still wants the player to get, or the empty stack.
core::FastItem WantedByQuest() {
  const Ref<quests::Quest> quest = quests::QuestsManager::CurrentQuest();
  const auto stage = quest ? quest->CurrentStage().As<quests::StageItemQuest>() : nullptr;
  return stage ? stage->GetCurrentItem() : core::FastItem::None();
}

}  // namespace

void StationMenu::Describe(engine::Fields<StationMenu>& fields) {
  fields.Required("nameText", &StationMenu::nameText);
  fields.Required("recipeViewPrefab", &StationMenu::recipeViewPrefab);
  fields.Required("scrollRecipes", &StationMenu::scrollRecipes);
  fields.Required("closeButton", &StationMenu::closeButton);
}

void StationMenu::OnCreate() { closeButton->onClick.Add(this, &StationMenu::Exit); }

void StationMenu::Init(Ref<player::PlayerController> player, Ref<objects::CraftObject> station,
                       engine::Vector3 cameraOffset, engine::Vector3 playerOffset) {
  playerController = player;
  craftObject = station;
  cameraPlayerOffset = playerOffset;
  nameText->SetText(station->Data()->NameBuild());
  core::EventBus::RaiseEvent<core::ICameraHandler>(
      [&](auto& camera) { camera.SetTarget(&station->GetNode(), cameraOffset); });
  UpdateView();
}

void StationMenu::Exit() {
  RaiseClose();
  core::EventBus::RaiseEvent(&core::ICameraHandler::SetPlayer, &playerController->GetNode(),
                             cameraPlayerOffset);
}

player::PlayerInventory& StationMenu::Inventory() const { return *playerController->Inventory(); }

void StationMenu::SetAvailable(const engine::Button& button, bool value) {
  const Ref<engine::FadeGroup> group = button.GetNode().GetOrAdd<engine::FadeGroup>();
  group->SetAlpha(value ? 1 : kUnavailableAlpha);
  group->SetBlocksPointer(value);
}

// The cards

void StationMenu::ShowRecipes(const std::vector<Ref<core::RecipeData>>& recipes) {
  ResizeCopies(recipeViews, recipeViewPrefab, recipes.size(),
               [this](Ref<RecipeView> card) { card->OnClick.Add(this, &StationMenu::OnClick); });
  for (std::size_t index = 0; index < recipes.size(); ++index) {
    recipeViews[index]->Init(recipes[index], playerController->Inventory());
    recipeViews[index]->SetSelected(false);
  }
}

void StationMenu::UpdateCards() const {
  for (const Ref<RecipeView>& card : recipeViews) card->UpdateView();
}

core::FastItem StationMenu::ChosenGoods() const {
  const core::RecipeData::RecipeResurces& result = currentRecipeView->Data()->Result();
  return result.GetItem()->GetFastItem(result.Count() * currentRecipeView->Count());
}

void StationMenu::OnClick(Ref<RecipeView> card) {
  if (currentRecipeView) currentRecipeView->SetSelected(false);
  currentRecipeView = card;
  card->SetSelected(true);
  UpdateButtons();
}

void StationMenu::ChangeCount(int step) {
  if (!currentRecipeView) return;
  currentRecipeView->SetCount(std::max(1, currentRecipeView->Count() + step));
  UpdateButtons();
}

void StationMenu::ChooseFirst(Ref<RecipeView> card) {
  if (!card) return;
  OnClick(card);
  StartRoutine(UpdatePositionScroll());
}

Ref<RecipeView> StationMenu::SuggestCard() const {
  if (recipeViews.empty()) return {};
  const Ref<RecipeView> wanted = CardForQuest();
  return wanted ? wanted : recipeViews.front();
}

Ref<RecipeView> StationMenu::CardForQuest() const {
  const core::FastItem wanted = WantedByQuest();
  for (const Ref<RecipeView>& card : recipeViews) {
    const core::RecipeData::RecipeResurces& result = card->Data()->Result();
    if (!card->Data()->Makes(wanted.ID()) || !Suggests(*result.GetItem())) continue;

    const double missing = std::max(1, wanted.Count() - Inventory().GetCount(wanted.ID(), true));
    card->SetCount(engine::CeilToInt(missing / result.Count()));
    return card;
  }
  return {};
}

engine::Routine StationMenu::UpdatePositionScroll() {
  co_await engine::NextFrame();  // By then the list is laid out.
  const auto heightOf = [](Ref<RecipeView> card) { return card->GetNode().LocalPosition().y; };
  scrollRecipes->SetOffset(heightOf(recipeViews.front()) - heightOf(currentRecipeView));
}

}  // namespace ui
