/*
 * Runs the panel of one plot, from the Show that hands it over to the Hide that drops it. While
 * the plot reference is empty, the refreshes and the line do nothing. Update renews the plants and
 * the timer, FixedStep redraws the line from above the drone to the ground, and the buttons spend
 * crystals or remove the plot. The panel does not hide itself but asks for it through onClose.
 */
#include "game/ui/world_menus/garden/garden_view.h"

#include "engine/base/fields/fields.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "engine/widgets/widget.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/items/item_manager.h"
#include "game/core/utility.h"
#include "game/events/player_handlers.h"
#include "game/objects/garden/grow_garden_object.h"
#include "game/objects/garden/mini_gardended_object.h"
#include "game/player/drone/dron.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/quests/quests_manager.h"
#include "game/ui/kit/recipes/recource_view.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/world_menus/garden/garden_fertilizer_view.h"
#include "game/ui/world_menus/garden/garden_water_view.h"

namespace ui {
namespace {

using core::EventBus;
using engine::Ref;
using engine::Vector3;

constexpr float kLineAboveDron = 0.5f;
constexpr float kLineReach = 50;

// One failed check of the three is enough, but a plot that is not growing does not count as held
// back.
bool IsHeldBackByPollution(const objects::MiniGardendedObject& plot) {
  return plot.IsGrowing() &&
         (!plot.CheckPollutionWater() || !plot.CheckPollutionGround() || !plot.CheckPollutionAir());
}

}  // namespace

ENGINE_REGISTER(GardenView);

void GardenView::Describe(engine::Fields<GardenView>& fields) {
  fields.Required("nameText", &GardenView::nameText);
  fields.Required("lineRenderer", &GardenView::lineRenderer);
  fields.Required("recipeViewCells", &GardenView::recipeViewCells);
  fields.Required("boostRecipeButtons", &GardenView::boostRecipeButtons);
  fields.Required("boostRecipeTexts", &GardenView::boostRecipeTexts);
  fields.Required("timerGo", &GardenView::timerGo);
  fields.Required("timer", &GardenView::timer);
  fields.Required("waterView", &GardenView::waterView);
  fields.Required("fertilizerView", &GardenView::fertilizerView);
  fields.Required("boost", &GardenView::boost);
  fields.Required("boostPriceText", &GardenView::boostPriceText);
  fields.Required("closeButton", &GardenView::closeButton);
  fields.Required("deleteButton", &GardenView::deleteButton);
}

void GardenView::OnCreate() {
  boost->onClick.Add(this, [this] { Boost(); });
  // Wired once, yet onClose is read at the click, so it is the callback of the latest Show.
  closeButton->onClick.Add(this, [this] {
    if (onClose) onClose();
  });
  deleteButton->onClick.Add(this, &GardenView::Delete);
  for (std::size_t index = 0; index < boostRecipeButtons.size(); ++index) {
    // The index is copied, so button 2 boosts plant 2 of whichever plot is shown at the click.
    boostRecipeButtons[index]->onClick.Add(this, [this, index] { Boost(index); });
  }
  waterView->OnFindWater.Add(this, &GardenView::FindWater);
}

// The plot and the player must not be null; the drone may be, which only leaves the line undrawn.
// The fields are set before UpdateView, which returns early without a plot.
void GardenView::Show(Ref<objects::MiniGardendedObject> plot, Ref<player::PlayerController> player,
                      Ref<player::Dron> drone, std::function<void()> close,
                      std::function<void()> deleted) {
  miniGardendedObject = plot;
  playerController = player;
  dron = drone;
  onClose = std::move(close);
  onDelete = std::move(deleted);
  waterView->Init(player->Inventory(), plot);
  fertilizerView->Init(player, plot);
  UpdateView();
  GetNode().SetActive(true);
  // The drone explains what holds the plants back.
  if (IsHeldBackByPollution(*plot)) {
    EventBus::RaiseEvent(&events::IDronHandler::StartCheckGardenNatureStatus);
  }
}

void GardenView::Hide() {
  GetNode().SetActive(false);
  lineRenderer->SetPoints({Vector3(), Vector3()});
  lineRenderer->GetNode().SetActive(false);
  miniGardendedObject = {};
}

void GardenView::UpdateView() {
  if (!miniGardendedObject) return;
  const objects::MiniGardendedObject& plot = *miniGardendedObject;
  nameText->SetText(plot.Data()->NameBuild());
  UpdatePlants();
  SetShown(boost, !plot.IsEmpty() && plot.IsGrowing());
  boostPriceText->SetText(std::to_string(plot.GetPriceBoost()));
  SetShown(timerGo, !plot.IsEmpty());
  SetShown(deleteButton, plot.IsEmpty());
}

// Cells are matched to plants by position: with 4 cells and 2 plants, cells 2 and 3 are cleared,
// and plants beyond the last cell are not shown. There must be a boost button and text for each
// cell, or at() can throw.
void GardenView::UpdatePlants() {
  const auto& plants = miniGardendedObject->CurrentGrows();
  for (std::size_t index = 0; index < recipeViewCells.size(); ++index) {
    const Ref<objects::GrowGardenObject> plant =
        index < plants.size() ? plants[index] : Ref<objects::GrowGardenObject>();
    const Ref<core::Slot> crop = plant ? plant->GetInventory().GetFirstSlot() : nullptr;
    if (!crop) {
      recipeViewCells[index]->Clear();
      SetShown(boostRecipeButtons.at(index), false);
      continue;
    }
    recipeViewCells[index]->Init(crop->GetItem()->Icon(), "");
    boostRecipeTexts.at(index)->SetText(std::to_string(plant->GetBoostPrice()));
    SetShown(boostRecipeButtons.at(index), !plant->IsGrowed());
  }
}

void GardenView::Update() {
  if (!miniGardendedObject) return;
  // Returns right after closing, as onClose may hide the panel and so clear the plot that the
  // lines below use.
  if (miniGardendedObject->IsDead()) {
    if (onClose) onClose();
    return;
  }
  UpdatePlants();
  if (miniGardendedObject->IsEmpty()) return;
  if (miniGardendedObject->IsGrowing()) {
    timer->SetText(core::Utility::FloatToTimeShortFormat(miniGardendedObject->GetMaxTimeGrow()));
  } else if (timerGo->IsActiveSelf()) {
    timerGo->SetActive(false);
  }
}

void GardenView::FixedStep() {
  if (!miniGardendedObject || !dron) return;
  const Ref<engine::Camera> camera = engine::Camera::Main();
  if (!camera) return;
  std::vector<Vector3> points = lineRenderer->Points();
  // Ensures two points whatever was there before; if the ray misses, the second keeps its last
  // position.
  points.resize(2);
  points[0] = dron->GetNode().Position() + engine::kUp * kLineAboveDron;
  // Down to the ground under the panel's lower left corner.
  const engine::Rect panel = GetComponent<engine::Widget>()->ScreenRect();
  if (const auto hit = engine::CastRay(camera->ScreenPointToRay(panel.min), kLineReach)) {
    points[1] = hit->point;
  }
  lineRenderer->SetPoints(std::move(points));
  lineRenderer->GetNode().SetActive(true);
}

// Boosts

bool GardenView::Charge(int price) {
  player::PlayerInventory& inventory = *playerController->Inventory();
  // With 3 crystals and a price of 5 the shop opens and the caller must stop. A price of 0
  // succeeds without a payment.
  if (inventory.GetCountCrystal() < price) {
    EventBus::RaiseEvent(&core::IShopUIHandler::ShowShop);
    return false;
  }
  if (price > 0) inventory.RemoveCrystal(price, "BOOST_GARDEN");
  return true;
}

// Looks the plant up at the click, since the list may have changed after the button was drawn.
// Boosting the last growing plant closes the panel; otherwise the view is redrawn, as the price
// for the whole plot can change.
void GardenView::Boost(std::size_t index) {
  const auto& plants = miniGardendedObject->CurrentGrows();
  if (index >= plants.size() || !plants[index]) return;
  const Ref<objects::GrowGardenObject> plant = plants[index];
  if (!Charge(plant->GetBoostPrice())) return;
  plant->Boost();
  if (!miniGardendedObject->IsGrowing()) return onClose();
  UpdateView();
}

void GardenView::Boost() {
  if (!Charge(miniGardendedObject->GetPriceBoost())) return;
  miniGardendedObject->Boost();
  onClose();
}

void GardenView::Delete() {
  if (!miniGardendedObject) return;
  // Has to come before onClose, which may clear the plot reference.
  miniGardendedObject->OnDead({});
  // Copied first, so the call at the end does not depend on what onClose does to the panel. It
  // runs last, after the request to close.
  const std::function<void()> deleted = onDelete;
  if (onClose) onClose();
  if (deleted) deleted();
}

void GardenView::FindWater() {
  const core::FastItem water = core::ItemManager::Items()->GetItemWater()->GetFastItem(1);
  quests::QuestsManager::AddNewCraftQuest("FindWater", "FindWaterToGrow", {water}, {}, "");
}

}  // namespace ui
