/*
 * Runs the menu of a crafting station: it lists the recipes the station's level allows, follows
 * the running job, takes fuel, and starts, boosts or collects jobs. UpdateView rebuilds the whole
 * menu on larger changes, while Update refreshes the timer, the fuel and the buttons as time
 * passes. Create checks the recipe and the fuel, and leads to StartCraft either directly or
 * through a confirmation. Most of this reads craftObject, so Init has to come before UpdateView or
 * a button press.
 */
#include "game/ui/world_menus/crafting/craft_menu.h"

#include <fmt/format.h>

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/utility.h"
#include "game/events/message_handlers.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/crafting/craft_object.h"
#include "game/player/inventory/player_inventory.h"
#include "game/quests/quests_manager.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/cells/select_item_panel.h"
#include "game/ui/kit/recipes/recipe_view.h"
#include "game/ui/kit/widgets/availability.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/world_menus/upgrade/upgrade_button.h"

namespace ui {
namespace {

using core::EventBus;
using engine::Ref;
using events::IMessageUIHandler;

// The limit itself still passes: three items of 400 seconds start at once, and four, at 1600, ask
// first.
constexpr float kLongestUnconfirmedJob = 1200;  ///< Seconds.

}  // namespace

ENGINE_REGISTER(CraftMenu);
const bool kIsAdded =
    MenuCalls<&events::ICraftUIHandler::ShowCraft, &events::ICraftUIHandler::CloseCraft, CraftMenu,
              Controls::OffWithQuests>::Add();

void CraftMenu::Describe(engine::Fields<CraftMenu>& fields) {
  fields.Base<StationMenu>();
  fields.Required("findResurcesButton", &CraftMenu::findResurcesButton);
  fields.Required("createButton", &CraftMenu::createButton);
  fields.Required("takeButton", &CraftMenu::takeButton);
  fields.Required("plusButton", &CraftMenu::plusButton);
  fields.Required("minusButton", &CraftMenu::minusButton);
  fields.Required("upgradeButton", &CraftMenu::upgradeButton);
  fields.Required("fuelView", &CraftMenu::fuelView);
  fields.Required("fuelCellViewsPrefab", &CraftMenu::fuelCellViewsPrefab);
  fields.Required("selectItemPanel", &CraftMenu::selectItemPanel);
  fields.Required("boost", &CraftMenu::boost);
  fields.Required("boostText", &CraftMenu::boostText);
}

void CraftMenu::OnCreate() {
  StationMenu::OnCreate();
  takeButton->onClick.Add(this, &CraftMenu::Take);
  createButton->onClick.Add(this, &CraftMenu::Create);
  findResurcesButton->onClick.Add(this, &CraftMenu::FindResurces);
  boost->onClick.Add(this, &CraftMenu::Boost);
  for (const auto& button : plusButton) button->onClick.Add(this, [this] { Add(); });
  for (const auto& button : minusButton) button->onClick.Add(this, [this] { Remove(); });
  SetShown(selectItemPanel, false);
}

void CraftMenu::Init(Ref<player::PlayerController> player, Ref<objects::CraftObject> station,
                     engine::Vector3 cameraOffset, engine::Vector3 playerOffset) {
  StationMenu::Init(player, station, cameraOffset, playerOffset);
  SetShown(fuelView, station->Data()->UseFuel());
  // The button keeps this callback after Init returns, hence the guard tied to the menu.
  upgradeButton->Init(station, engine::Guarded(this, [this] { Upgrade(); }));
}

void CraftMenu::RaiseClose() { EventBus::RaiseEvent(&events::ICraftUIHandler::CloseCraft); }

// What it shows

void CraftMenu::UpdateView() {
  const int level = craftObject->LevelIndex();
  std::vector<Ref<core::RecipeData>> offered = craftObject->Data()->Recips();
  // Filters the menu's own list. At level 1, recipes for levels 0 and 1 stay and one for level 2
  // goes.
  std::erase_if(offered, [level](auto recipe) { return recipe->LevelBuild() > level; });
  ShowRecipes(offered);

  const bool isCrafting = craftObject->IsCrafting();
  const Ref<RecipeView> running = RunningCard();
  for (const Ref<RecipeView>& card : recipeViews) {
    // During a job only its own card stays active. If that recipe has no card, none is.
    card->SetActiveCanvas(!isCrafting || card == running);
  }
  UpdateJobButtons();
  SetShown(upgradeButton, !craftObject->Data()->IsMaxUpgrade(level));
  UpdateFuel();
  ChooseFirst(isCrafting ? running : SuggestCard());
}

void CraftMenu::Update() {
  // Without a station there is nothing to draw yet.
  if (!craftObject) return;
  const Ref<RecipeView> running = RunningCard();
  if (running) {
    ShowProgress(*running);
    // Drawn again on each update during a job, as the job may use up the slots' contents.
    UpdateFuel();
  }
  fuelHandling.ShowBurning(fuelCells, craftObject->Fuel());
  if (currentRecipeView) UpdateButtons();
}

// Finds the card by the job's recipe ID. The result is empty when nothing is being crafted, and
// also when the recipe is not among the cards, so callers have to test it.
Ref<RecipeView> CraftMenu::RunningCard() const {
  if (!craftObject->IsCrafting()) return {};
  for (const Ref<RecipeView>& card : recipeViews) {
    if (card->Data()->ID() == craftObject->GetCraft()->recipeID) return card;
  }
  return {};
}

void CraftMenu::ShowProgress(RecipeView& card) const {
  const core::Craft& job = *craftObject->GetCraft();
  card.UpdateResult(craftObject->GetInventory().GetAllCount(), job.MaxCount());
  // A job whose time has run out shows zero, not a negative time.
  card.UpdateTimer(std::max(0.0f, job.TimeLeft()));
}

void CraftMenu::UpdateJobButtons() const {
  const core::Craft* job = craftObject->GetCraft();
  // Goods can be taken as soon as there are some, even while the job is still going.
  SetShown(takeButton, job && !craftObject->GetInventory().IsEmpty());
  // The job is read only once the station is known to be running, so a running station must have
  // one.
  SetShown(boost, craftObject->IsRunning() && !job->IsBoost());
  boostText->SetText(std::to_string(craftObject->BoostPrice()));
}

void CraftMenu::UpdateButtons() {
  // Has to come first: isIdle below asks whether the take button is shown, and this call decides
  // that.
  UpdateJobButtons();
  for (const auto& button : minusButton) SetAvailable(*button, currentRecipeView->Count() > 1);

  // A boosted job runs for up to a second more. A new one would replace it, goods and all.
  const bool isIdle = !craftObject->IsRunning() && !takeButton->GetNode().IsActive();
  // When idle, exactly one of these two buttons is shown, depending on whether the chosen card can
  // be built. Otherwise both are hidden.
  SetShown(findResurcesButton, isIdle && !currentRecipeView->CanBuild());
  SetShown(createButton, isIdle && currentRecipeView->CanBuild());
}

// Fuel

void CraftMenu::UpdateFuel() {
  const Ref<core::Inventory> fuelSlots = craftObject->FuelInventory();
  // Stations without fuel slots have nothing to draw here.
  if (!fuelSlots) return;

  const auto& slots = fuelSlots->Slots();
  // The click handler is added through this callback and not in the loop below, which runs on each
  // update during a job and would add another handler every time.
  ResizeCopies(fuelCells, fuelCellViewsPrefab, slots.size(),
               [this](Ref<FuelView> cell) { cell->OnClickCell.Add(this, &CraftMenu::SelectFuel); });
  for (std::size_t index = 0; index < slots.size(); ++index) {
    fuelCells[index]->Init(slots[index].get(), &GetNode());
  }
  if (!fuelCells.empty()) fuelCells.front()->SetAnimation(IsOutOfFuel());
}

// Fuel that is already burning counts, so empty slots alone do not stop a job. A station without
// fuel slots is never out of fuel.
bool CraftMenu::IsOutOfFuel() const {
  const Ref<core::Inventory> fuelSlots = craftObject->FuelInventory();
  return fuelSlots && fuelSlots->IsEmpty() && !craftObject->Fuel().IsActive();
}

void CraftMenu::SelectFuel(Ref<CellView> cell) {
  // When the cell is refused, neither the cards nor the panel change.
  if (!fuelHandling.Select(fuelCells, cell, Inventory())) return;
  UpdateCards();  // Fuel can be an input too.
  const auto load = [this](const core::FastItem& stack) {
    fuelHandling.Load(stack, Inventory());
    UpdateFuel();
    UpdateCards();
  };
  selectItemPanel->UpdateViewFuel(playerController, cell->GetSlot()->MaxCount(), load,
                                  [this] { FindFuel(); });
}

void CraftMenu::FindFuel() {
  FuelCells::FindFuel();
  Exit();
}

// The buttons

void CraftMenu::Create() {
  if (!currentRecipeView || !currentRecipeView->CanBuild()) return;
  // Tested before the confirmation, so the player is not asked about a job that cannot start.
  if (IsOutOfFuel()) {
    EventBus::RaiseEvent<IMessageUIHandler>([](auto& panel) { panel.ShowMessagePanel("NoFuel"); });
    return;
  }

  const core::RecipeData& recipe = *currentRecipeView->Data();
  // The time is for the whole batch, since the recipe gives it for one count.
  const float seconds = recipe.Time() * static_cast<float>(currentRecipeView->Count());
  if (seconds <= kLongestUnconfirmedJob) return StartCraft();

  const std::vector<std::string> arguments{std::to_string(ChosenGoods().Count()),
                                           recipe.Result().GetItem()->NameItem(),
                                           core::Utility::FloatToTimeFormat(seconds)};
  const auto start = engine::Guarded(this, [this] { StartCraft(); });
  EventBus::RaiseEvent<IMessageUIHandler>(
      [&](auto& panel) { panel.ShowMessagePanel("CheckCraft", start, {}, arguments); });
}

void CraftMenu::StartCraft() {
  if (craftObject->IsCrafting()) return;  // A second finger in the same frame.
  // The card's recipe and count are read now, not when Create was pressed. After a confirmation,
  // the choice on the card at that moment is what starts.
  craftObject->StartCraft(*playerController, *currentRecipeView->Data(),
                          currentRecipeView->Count());
  UpdateCards();
  Exit();
  quests::TutorialManager::CheckBoostCraft(craftObject);
}

void CraftMenu::Take() {
  craftObject->Take(*playerController);
  Exit();
}

void CraftMenu::Boost() {
  if (!craftObject->IsRunning()) return;
  // Read once, so the amount that is checked is also the amount taken. Holding exactly the price
  // is enough, and one crystal less opens the shop and leaves the job as it was.
  const int price = craftObject->BoostPrice();
  if (Inventory().GetCountCrystal() < price) {
    EventBus::RaiseEvent(&core::IShopUIHandler::ShowShop);
    return;
  }
  // The recipe's ID is read from the job before Boost changes it.
  Inventory().RemoveCrystal(price, fmt::format("BOOST_CRAFT_{}_{}", craftObject->BuildName(),
                                               craftObject->GetCraft()->recipeID));
  craftObject->Boost();
  UpdateView();
}

void CraftMenu::Upgrade() {
  const core::ObjectData& kind = *craftObject->Data();
  // The callback holds its own copy of this cost, so the player pays what was shown to them,
  // whatever the station's level is by then.
  const std::vector<core::FastItem> cost = kind.GetUpgrade(craftObject->LevelIndex());
  EventBus::RaiseEvent(&events::IUpgradeHandler::ShowUpgrade, kind.Icon(), kind.NameBuild(),
                       engine::Translate("UI", "More Recipes"), craftObject->GlobalID(), cost,
                       engine::Guarded(this, [this, cost] { OnUpgrade(cost); }));
}

void CraftMenu::OnUpgrade(const std::vector<core::FastItem>& cost) {
  Inventory().Pay(cost);
  craftObject->Upgrade();
  // The level is read again after Upgrade, so the station gets the look of its new level and not
  // the old one.
  craftObject->UpdateUpgradeGameObjectView(craftObject->LevelIndex());
  UpdateView();
  upgradeButton->SetActiveAnimation(false);
}

void CraftMenu::FindResurces() {
  if (!currentRecipeView) return;
  const RecipeView& card = *currentRecipeView;
  // The resources are those for the chosen count, and the goods are passed along as what the quest
  // is meant to yield.
  quests::QuestsManager::AddNewCraftQuest(
      "Craft", "FindResourcesToCraft", card.Data()->GetResurces(card.Count()), {ChosenGoods()}, "");
  Exit();
}

}  // namespace ui
