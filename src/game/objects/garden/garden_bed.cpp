/*
 * Lays out a bed's plots, plants a crop in them and feeds it once a second from the bed's water
 * and fertilizer. StartGrow fills free plots and currentGrows; Tick then uses up supplies, stores
 * the record and keeps signs and water reminder current. On loading, the order matters: OnCreate
 * makes the supplies, Spawn reads them from the record, IEStart builds the grid, and IEFindGrows
 * waits for the spawn before it seats the restored plants. The grid knows which plots are taken,
 * while currentGrows holds the plants that are fed and counted.
 */
#include "game/objects/garden/garden_bed.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/event_bus.h"
#include "game/core/save/location_object.h"
#include "game/core/time/time_tick.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/garden/garden_cells.h"
#include "game/objects/garden/grow_garden_object.h"
#include "game/online/notifications/notification_manager.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"
#include "game/player/status/player_status.h"

namespace objects {
namespace {

using core::RecipeData;
using core::TimeTick;
using engine::Ref;
using engine::Vector3;
using online::NotificationManager;

constexpr float kPlotSize = 1;
constexpr float kTickSeconds = 1;
constexpr double kRestoreSeconds = 1;  ///< The level gets this long to bring the plants back.

}  // namespace

ENGINE_REGISTER(GardenBed);

void GardenBed::Describe(engine::Fields<GardenBed>& fields) {
  fields.Base<InteractiveGameObject>();
  fields.Required("earth", &GardenBed::earth);
  fields.Required("earthRender", &GardenBed::earthRender);
  fields.Required("pointMove", &GardenBed::pointMove);
  fields.Required("size", &GardenBed::size);
  fields.Optional("waterView", &GardenBed::waterView);
  fields.Optional("ecoView", &GardenBed::ecoView);
  fields.Optional("onPlant", &GardenBed::onPlant);
  fields.Optional("onPour", &GardenBed::onPour);
  fields.Optional("onBoost", &GardenBed::onBoost);
  fields.Optional("startFertilizer", &GardenBed::startFertilizer);
}

void GardenBed::OnCreate() {
  InteractiveGameObject::OnCreate();
  // Spawn with a record and IEStart use the supplies without a check, so they have to exist from
  // here on.
  supplies = std::make_unique<GardenSupplies>(*this);
  UpdateSigns();
}

engine::Routine GardenBed::IEStart() {
  co_await InteractiveGameObject::IEStart();
  // Has to come before IEFindGrows, which dereferences the grid.
  CreateGrid();
  for (core::Inventory* slots : {&supplies->WaterInventory(), &supplies->FertilizerInentory()}) {
    slots->OnUpdateItem.Add(this, &GardenBed::OnUpdateInvenory);
    slots->OnRemoveItem.Add(this, &GardenBed::OnUpdateInvenory);
  }
  co_await IEFindGrows();
}

void GardenBed::OnInteractive(Person person) {
  const Ref<player::PlayerController> player = AsPlayer(person);
  if (!canInteract || !player) return;
  core::EventBus::RaiseEvent(&events::IGardenBedUIHandler::ShowGardenBed, player, this,
                             player->Data()->PositionCameraFoundation(),
                             player->Data()->PositionCameraPlayer());
}

// The plots

void GardenBed::CreateGrid() {
  // Turns the bed's own size into world axes: 3 by 1 plots turned by 90 degrees become 1 by 3. The
  // absolute value drops the signs that a turn brings, and rounding removes small float errors
  // before the conversion to whole plots.
  const Vector3 extent = glm::round(glm::abs(GetNode().Rotation() * Vector3(size.x, 0, size.y)));
  // The grid starts at a corner, half the extent away from the middle: with the earth at (10, 0,
  // 10), an unturned bed of 3 by 1 starts at (8.5, 0, 9.5).
  grid = std::make_unique<Grid>(engine::ToInt(extent.x), engine::ToInt(extent.z), kPlotSize,
                                earth->Position() - extent * kPlotSize / 2.0f);
  // Uses the unturned size, because the texture turns with the mesh.
  earthRender->OwnMaterial().SetVector("_MainTexScale", engine::Vector2(size));

  // A new grid starts with no plants in it, so those standing on the bed are entered again; one
  // outside every cell is passed over.
  for (const Ref<GrowGardenObject>& plant : LivingPlants()) {
    if (GridObject* plot = CellAt(*grid, plant->GetNode().Position())) {
      plot->AddGameObject(&plant->GetNode());
    }
  }
}

GardenBed::Plants GardenBed::LivingPlants() const {
  Plants plants = GetNode().GetAllInChildren<GrowGardenObject>();
  std::erase_if(plants, [](const Ref<GrowGardenObject>& plant) { return plant->IsDead(); });
  return plants;
}

void GardenBed::OnFinishMovement() {
  CreateGrid();
  // The plants moved along as children of the bed, and each has a record of its own to bring up to
  // date.
  for (const Ref<GrowGardenObject>& plant : LivingPlants()) plant->UpdateProperties();
}

engine::Routine GardenBed::IEFindGrows() {
  co_await engine::Until([this] { return isSpawned; });
  co_await engine::Seconds(kRestoreSeconds);

  const std::vector<SeatedPlant> found = SeatPlants(*grid, GetNode(), *data);
  // Leaves currentRecipe as it is; while that is empty, Update does nothing.
  if (found.empty()) co_return;
  for (const SeatedPlant& seated : found) currentGrows.push_back(seated.plant);
  // A bed grows one crop at a time, so the recipe of any seated plant can stand for all.
  currentRecipe = found.back().recipe;

  // Supplies are settled for the time away before the plants resume, and the reminder comes last
  // because it depends on the water that is left.
  supplies->CatchUp(*currentRecipe, static_cast<int>(found.size()), TimeTick::Now());
  for (const SeatedPlant& seated : found) {
    seated.plant->Spawn(this, *currentRecipe, seated.plant->CurrentTime());
  }
  RemindOfWater();
}

// Planting and tending

void GardenBed::StartGrow(player::PlayerController& playerController, Ref<RecipeData> recipeData,
                          int count) {
  playerController.Inventory()->Pay(recipeData->GetResurces(count));
  core::StatusValue& energy = playerController.Status()->Energy();
  energy.SetValue(energy.Value() - static_cast<float>(recipeData->Energy()));

  currentRecipe = recipeData;
  // The test of MaxCount keeps GetFreeObject from being dereferenced once the bed is full.
  for (int planted = 0; planted < count && MaxCount() > 0; ++planted) {
    GridObject& plot = *grid->GetFreeObject();
    const Vector3 place =
        grid->GetWorldPositionCenterCell(plot.GetPosition().x, plot.GetPosition().y);
    const Ref<engine::Node> node =
        recipeData->Prefab()->Instantiate(place, engine::Euler({}), &GetNode());
    // Takes the plot, so that the next round is given a different one.
    plot.AddGameObject(node);
    currentGrows.emplace_back(node->Get<GrowGardenObject>())->Spawn(this, *recipeData);
  }
  onPlant();
}

int GardenBed::GetPriceBoost() const {
  int price = 0;
  for (const Ref<GrowGardenObject>& plant : currentGrows) {
    // A sum too large for an int stops at the limit instead of wrapping round to a negative price.
    price = engine::SaturatedSum(price, plant->GetBoostPrice());
  }
  return price;
}

void GardenBed::Boost() {
  for (const Ref<GrowGardenObject>& plant : currentGrows) plant->Boost();
  supplies->Stamp(TimeTick::Now());
  UpdateProperties();
  onBoost();
}

int GardenBed::Pour(const core::FastItem& water) {
  // The slots may take less than the whole stack, or nothing, in which case the effects of onPour
  // stay off.
  const int taken = supplies->WaterInventory().AddItem(water, true).countAdded;
  if (taken > 0) onPour();
  return taken;
}

void GardenBed::AddWaterSlot() {
  supplies->WaterInventory().AddSlots(1);
  UpdateProperties();
}

std::vector<core::FastItem> GardenBed::StartFertilizer() const {
  std::vector<core::FastItem> stacks;
  for (const core::Resurce& entry : startFertilizer) {
    stacks.emplace_back(entry.resurce->ID(), entry.resurce->GetItemType(), entry.minCount);
  }
  return stacks;
}

void GardenBed::AddFertilizerSlot() {
  supplies->FertilizerInentory().AddSlots(1);
  UpdateProperties();
}

int GardenBed::CountGrowing() const {
  // Ripe plants stay in currentGrows until RemoveGrow, but need no more water, so they are left
  // out.
  return static_cast<int>(std::ranges::count_if(
      currentGrows, [](const Ref<GrowGardenObject>& plant) { return !plant->IsGrowed(); }));
}

void GardenBed::Update() {
  // Tick and the reminder dereference the recipe, so nothing may run before there is one.
  if (!currentRecipe) return;
  updateTime += engine::DeltaTime();
  if (updateTime < kTickSeconds) return;
  updateTime = 0;
  Tick();
}

void GardenBed::Tick() {
  const int growing = CountGrowing();
  // The time that the water lasts depends on how many plants drink. When one of four ripens, the
  // count goes from 4 to 3 and the reminder is set anew; this also sets the first one after
  // StartGrow.
  if (growing != remindedCount) RemindOfWater();
  // Comes before the return below, so that the sign for missing water appears even though a dry
  // bed is not fed.
  UpdateSigns();
  if (growing == 0 || !supplies->HasWater()) return;

  supplies->FeedOneSecond(*currentRecipe, growing);
  // The stamp goes with the feeding and before UpdateProperties, so that the stored record holds
  // supplies and time that belong together.
  supplies->Stamp(TimeTick::Now());
  UpdateProperties();
}

void GardenBed::UpdateSigns() const {
  const bool isChoked = std::ranges::any_of(currentGrows, [](const Ref<GrowGardenObject>& plant) {
    return !plant->IsGrowed() && !plant->CheckPollution();
  });
  if (waterView) waterView->SetActive(IsGrowing() && !supplies->HasWater());
  // Requires water, while waterView requires its absence, so the two signs are never shown
  // together.
  if (ecoView) ecoView->SetActive(isChoked && supplies->HasWater());
}

void GardenBed::OnUpdateInvenory(core::Slot& /*slot*/) {
  UpdateProperties();
  RemindOfWater();
}

void GardenBed::RemindOfWater() {
  // Noted before the early return, so that Tick does not repeat the call every second for an
  // unchanged count.
  remindedCount = CountGrowing();
  if (remindedCount == 0 || !supplies->HasWater()) {
    return NotificationManager::RemoveNotification(GlobalIdWithLocation());
  }
  // Uses the same id as the removal above, so a later call can cancel this reminder. With 600
  // seconds of water left, it is due 600 seconds from now.
  NotificationManager::CreateNotification(
      GlobalIdWithLocation(), engine::Translate("Notification", "WaterEmptyTitle"),
      engine::Translate("Notification", "WaterEmptyText", data->NameBuild()),
      TimeTick::Now().AddSeconds(supplies->SecondsOfWater(*currentRecipe, remindedCount)));
}

// Its record

void GardenBed::Spawn(const core::LocationObject& record) {
  // Read before the base class spawns, so that a record written during that step already holds the
  // loaded supplies.
  supplies->Read(record);
  InteractiveGameObject::Spawn(record);
}

core::LocationObject GardenBed::GetLocationObject() const {
  core::LocationObject record = InteractiveGameObject::GetLocationObject();
  record.TypeObject = core::TypeObject::GardenBed;
  record.Level = 0;
  // The supplies do not exist before OnCreate, so a record asked for earlier goes without them.
  if (supplies) supplies->Write(record);
  return record;
}

void GardenBed::Remove() {
  // Goes by the child nodes, which include plants that currentGrows does not hold. The list is a
  // separate one, so a plant that calls RemoveGrow while being uprooted does not disturb the loop.
  for (const Ref<GrowGardenObject>& plant : LivingPlants()) plant->Uproot();
  currentGrows.clear();
  // With currentGrows empty the count is 0, so this cancels the reminder of a bed that is about to
  // go.
  RemindOfWater();
  InteractiveGameObject::Remove();
}

}  // namespace objects
