/*
 * Runs the menu of a garden bed: picking a crop and its count, planting, speeding up growth, and
 * turning what is missing into quests. Init binds the bed to the menu and to its water and
 * fertilizer views, then UpdateView fills the crop cards and picks the page to open. OnClick
 * copies a card into currentRecipeView, which from then on holds the crop and count that the count
 * buttons, Grow and FindResurces work on. Planting and the two quest actions end with Exit,
 * whereas Boost stays and redraws.
 */
#include "game/ui/world_menus/garden/garden_bed_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/items/item_manager.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/garden/garden_bed.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/quests/quests_manager.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/recipes/quest_order.h"
#include "game/ui/kit/recipes/recipe_view.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/world_menus/garden/garden_fertilizer_view.h"
#include "game/ui/world_menus/garden/garden_water_view.h"

namespace ui {
namespace {

using core::EventBus;
using engine::Ref;
using engine::Vector3;
using quests::QuestsManager;

constexpr int kWaterToFind = 4;

// The state goes to the FadeGroup on the button's node, which is used without a null check, so a
// button that lacks one must not be put in these lists.
void SetUsable(const std::vector<Ref<engine::Button>>& buttons, bool value) {
  for (const Ref<engine::Button>& button : buttons) {
    const Ref<engine::FadeGroup> group = button->GetComponent<engine::FadeGroup>();
    group->SetBlocksPointer(value);
    group->SetInteractable(value);
  }
}

}  // namespace

ENGINE_REGISTER(GardenBedMenu);
// The constant is there for its initialiser: Add() runs during static initialisation and ties the
// show and close events to this menu.
const bool kIsAdded = MenuCalls<&events::IGardenBedUIHandler::ShowGardenBed,
                                &events::IGardenBedUIHandler::CloseGardenBed, GardenBedMenu,
                                Controls::OffWithQuests, IfOpen::Ignore>::Add();

void GardenBedMenu::Describe(engine::Fields<GardenBedMenu>& fields) {
  fields.Base<BuildingMenu>();
  fields.Required("closeButton", &GardenBedMenu::closeButton);
  fields.Required("recipesCanvasGroup", &GardenBedMenu::recipesCanvasGroup);
  fields.Required("recipeViewPrefab", &GardenBedMenu::recipeViewPrefab);
  fields.Required("selectedCanvasGroup", &GardenBedMenu::selectedCanvasGroup);
  fields.Required("currentRecipeView", &GardenBedMenu::currentRecipeView);
  fields.Required("findResurcesButton", &GardenBedMenu::findResurcesButton);
  fields.Required("growButton", &GardenBedMenu::growButton);
  fields.Required("cancelButton", &GardenBedMenu::cancelButton);
  fields.Required("plusButton", &GardenBedMenu::plusButton);
  fields.Required("minusButton", &GardenBedMenu::minusButton);
  fields.Required("waterView", &GardenBedMenu::waterView);
  fields.Required("fertilizerView", &GardenBedMenu::fertilizerView);
  fields.Required("boost", &GardenBedMenu::boost);
  fields.Required("boostPriceText", &GardenBedMenu::boostPriceText);
}

void GardenBedMenu::OnCreate() {
  BuildingMenu::OnCreate();
  for (const auto& button : plusButton) button->onClick.Add(this, &GardenBedMenu::Add);
  for (const auto& button : minusButton) button->onClick.Add(this, &GardenBedMenu::Remove);
  growButton->onClick.Add(this, &GardenBedMenu::Grow);
  findResurcesButton->onClick.Add(this, &GardenBedMenu::FindResurces);
  cancelButton->onClick.Add(this, &GardenBedMenu::Cancal);
  boost->onClick.Add(this, &GardenBedMenu::Boost);
  waterView->OnFindWater.Add(this, &GardenBedMenu::FindWater);
}

void GardenBedMenu::Init(Ref<player::PlayerController> player, Ref<objects::GardenBed> bed,
                         Vector3 cameraOffset, Vector3 playerOffset) {
  Show(player, *bed, cameraOffset, playerOffset);
  gardenBed = bed;
  waterView->Init(player->Inventory(), bed);
  fertilizerView->Init(player, bed);
  UpdateView();
}

void GardenBedMenu::Update() {
  if (!gardenBed) return;
  boostPriceText->SetText(std::to_string(gardenBed->BoostPrice()));
  SetShown(boost, gardenBed->IsGrowing());
}

// Choosing a crop

void GardenBedMenu::UpdateView() {
  const auto& recipes = gardenBed->Data()->Recips();
  // The click handler is connected where a card is created, not in the loop below, which runs on
  // every UpdateView and would connect it again.
  ResizeCopies(recipeViews, recipeViewPrefab, recipes.size(),
               [this](Ref<RecipeView> card) { card->OnClick.Add(this, &GardenBedMenu::OnClick); });

  Ref<RecipeView> planted;
  for (std::size_t index = 0; index < recipes.size(); ++index) {
    recipeViews[index]->Init(recipes[index], playerController->Inventory());
    recipeViews[index]->SetSelected(false);
    if (recipes[index] == gardenBed->CurrentRecipeData()) planted = recipeViews[index];
  }

  // An empty bed opens on the card that a quest asks for, a planted one on its own crop. With no
  // such card the list of crops is shown.
  if (const Ref<RecipeView> card = gardenBed->IsEmpty() ? CardForQuest() : planted) {
    OnClick(card);
  } else {
    Cancal();
  }
  // A planted bed gets no button back to the list, so the page stays on its crop.
  SetShown(cancelButton, gardenBed->IsEmpty());
  Update();
}

Ref<RecipeView> GardenBedMenu::CardForQuest() const {
  const auto order = QuestOrder::Among(recipeViews, *playerController->Inventory());
  if (!order) return {};
  // A quest that needs 8 plants in a bed with room for 5 sets the card to 5; OnClick then carries
  // that count over.
  order->card->SetCount(std::min(order->count, gardenBed->MaxCount()));
  return order->card;
}

void GardenBedMenu::OnClick(Ref<RecipeView> card) {
  currentRecipeView->Init(card->Data(), playerController->Inventory());
  currentRecipeView->SetCount(card->Count());
  recipesCanvasGroup->SetShown(false);
  selectedCanvasGroup->SetShown(true);
  UpdateButtons();
}

void GardenBedMenu::Cancal() {
  currentRecipeView->SetCount(1);
  recipesCanvasGroup->SetShown(true);
  selectedCanvasGroup->SetShown(false);
}

void GardenBedMenu::ChangeCount(int step) {
  // The lower bound is held here, so 1 with a step of -1 stays 1. The upper one is left to
  // UpdateButtons and Grow.
  currentRecipeView->SetCount(std::max(currentRecipeView->Count() + step, 1));
  UpdateButtons();
}

void GardenBedMenu::UpdateButtons() {
  const int count = currentRecipeView->Count();
  SetUsable(minusButton, count > 1);
  // With a maximum of 5, a count of 5 disables plus but still allows growing.
  SetUsable(plusButton, count < gardenBed->MaxCount());
  SetShown(findResurcesButton, !currentRecipeView->CanBuild());
  SetShown(growButton, currentRecipeView->CanBuild());
  growButton->SetInteractable(count <= gardenBed->MaxCount());
}

// What the buttons do

void GardenBedMenu::Grow() {
  currentRecipeView->UpdateView();  // A second finger must not plant the same seeds again.
  const int count = currentRecipeView->Count();
  // Checked again at the press, because the buttons show the state of their last update.
  if (!currentRecipeView->CanBuild() || count > gardenBed->MaxCount()) return;
  // Without water the menu stays open, so that the player can pour some and try again.
  if (!gardenBed->Supplies().HasWater()) return waterView->SayNoWater();

  gardenBed->StartGrow(*playerController, currentRecipeView->Data(), count);
  Exit();
}

void GardenBedMenu::Boost() {
  player::PlayerInventory& inventory = *playerController->Inventory();
  // Read once, so that the sum checked is the sum charged.
  const int price = gardenBed->BoostPrice();
  if (inventory.GetCountCrystal() < price) {
    return EventBus::RaiseEvent(&core::IShopUIHandler::ShowShop);
  }
  inventory.RemoveCrystal(price, "BOOST_GARDEN");
  gardenBed->Boost();
  UpdateView();
}

void GardenBedMenu::FindResurces() {
  const core::RecipeData& recipe = *currentRecipeView->Data();
  const int count = currentRecipeView->Count();
  // Counts items and not plants: 3 plants that give 2 each make a target of 6.
  const core::FastItem target =
      recipe.Result().GetItem()->GetFastItem(count * recipe.Result().Count());
  QuestsManager::AddNewCraftQuest("Craft", "FindResourcesToCraft", recipe.GetResurces(count),
                                  {target}, "");
  Exit();
}

void GardenBedMenu::FindWater() {
  const core::FastItem water =
      core::ItemManager::Items()->GetItemWater()->GetFastItem(kWaterToFind);
  QuestsManager::AddNewCraftQuest("FindWater", "FindWaterToGrow", {water}, {}, "");
  Exit();
}

void GardenBedMenu::RaiseClose() {
  // Raises the event that MenuCalls ties to this menu, so that closing from inside takes the same
  // route as closing from elsewhere.
  EventBus::RaiseEvent(&events::IGardenBedUIHandler::CloseGardenBed);
}

}  // namespace ui
