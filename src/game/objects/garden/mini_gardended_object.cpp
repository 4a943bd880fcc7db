/*
 * Runs a small plot of two by two cells whose plants share one supply of water and fertilizer.
 * StartGrow puts a new plant into a free cell; the plant then keeps its own clock and looks up the
 * supplies here, while Update burns them once a second for the plants that are not yet ripe. After
 * a load Spawn reads the supplies, IEStart builds the grid and IEFindGrows seats the restored
 * plants in it. `currentGrows` lists the plants, and `currentRecipe`, the latest one, sets the
 * burn for them all.
 */
#include "game/objects/garden/mini_gardended_object.h"

#include "engine/base/fields/fields.h"
#include "engine/scene/node.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/save/data.h"
#include "game/core/save/location_object.h"
#include "game/core/utility.h"
#include "game/objects/garden/garden_cells.h"
#include "game/objects/garden/grow_garden_object.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/player/status/player_status.h"
#include "game/session/save_manager.h"
#include "game/world/locations/level_manager.h"

namespace objects {
namespace {

using core::RecipeData;
using engine::Ref;
using engine::Vector3;

constexpr int kCellsAcross = 2;
constexpr float kCellSize = 1;
constexpr float kTickSeconds = 1;
constexpr double kRestoreSeconds = 1;  ///< The level gets this long to bring the plants back.

void Show(const Ref<engine::Node>& view, bool value) {
  // Update asks for the signs frame by frame, so a view is touched only when it changes. The views
  // are optional and may be missing.
  if (view && view->IsActiveSelf() != value) view->SetActive(value);
}

}  // namespace

ENGINE_REGISTER(MiniGardendedObject);

void MiniGardendedObject::Describe(engine::Fields<MiniGardendedObject>& fields) {
  fields.Base<InteractiveGameObject>();
  fields.Optional("earth", &MiniGardendedObject::earth);
  fields.Optional("waterView", &MiniGardendedObject::waterView);
  fields.Optional("ecoWaterView", &MiniGardendedObject::ecoWaterView);
  fields.Optional("ecoGroundView", &MiniGardendedObject::ecoGroundView);
  fields.Optional("ecoAirView", &MiniGardendedObject::ecoAirView);
  fields.Optional("onPlant", &MiniGardendedObject::onPlant);
  fields.Optional("onBoost", &MiniGardendedObject::onBoost);
}

void MiniGardendedObject::OnCreate() {
  InteractiveGameObject::OnCreate();
  health = 1;
  supplies = std::make_unique<GardenSupplies>(*this);
  UpdateSigns();
}

engine::Routine MiniGardendedObject::IEStart() {
  co_await InteractiveGameObject::IEStart();
  CreateGrid();
  for (core::Inventory* slots : {&supplies->WaterInventory(), &supplies->FertilizerInentory()}) {
    slots->OnUpdateItem.Add(this, &MiniGardendedObject::OnUpdateInvenory);
    slots->OnRemoveItem.Add(this, &MiniGardendedObject::OnUpdateInvenory);
  }
  co_await IEFindGrows();
}

// The cells

void MiniGardendedObject::CreateGrid() {
  // The node stands in the middle: with it at 5, the corner lies at 4 and the cells' centres at
  // 4.5 and 5.5.
  Vector3 origin = GetNode().Position() - Vector3(1, 0, 1) * (kCellsAcross * kCellSize / 2);
  if (earth) origin.y = earth->Position().y;
  grid = std::make_unique<Grid>(kCellsAcross, kCellsAcross, kCellSize, origin);
}

void MiniGardendedObject::OnFinishMovement() {
  // The grid stays where it was built, so a moved plot needs a new one. A grid with plants is
  // kept, since a new one would know nothing of them.
  if (grid && grid->IsEmpty()) CreateGrid();
}

GridObject* MiniGardendedObject::CellAt(Vector3 position) const {
  return grid ? objects::CellAt(*grid, position) : nullptr;
}

int MiniGardendedObject::MaxCount() const { return grid ? grid->GetCountFreeObject() : 0; }
bool MiniGardendedObject::IsEmpty() const { return !grid || grid->IsEmpty(); }

engine::Routine MiniGardendedObject::IEFindGrows() {
  co_await engine::Seconds(kRestoreSeconds);

  const std::vector<SeatedPlant> found = SeatPlants(*grid, GetNode(), *data);
  if (found.empty()) co_return;
  for (const SeatedPlant& seated : found) Follow(*seated.plant);
  currentRecipe = found.back().recipe;

  // Its burn runs by the device's clock, and the plants' growth by the game's. Unlike a bed's, its
  // cells may each grow another crop.
  const engine::DateTime now = engine::DeviceNow();
  // The burn comes before the plants are seated, since the end of their stage depends on the
  // fertilizer that is left.
  supplies->CatchUp(*currentRecipe, static_cast<int>(found.size()), now);
  for (const SeatedPlant& seated : found) {
    // CurrentTime is read while the plant still has its restored clock; Spawn then sets a running
    // one from it.
    seated.plant->Spawn(this, *seated.recipe, seated.plant->CurrentTime());
  }
  // What has burnt is burnt: the next load counts from here, not once more from the last stamp.
  supplies->Stamp(now);
  UpdateProperties();
}

void MiniGardendedObject::Follow(GrowGardenObject& plant) {
  currentGrows.emplace_back(&plant);
  plant.OnRemoveCurrentObejct.Add(this, &MiniGardendedObject::OnRemoveGrow);
}

// A dying plant may come here twice, from CountHarvest and from its removal signal; erasing one
// that is gone does nothing.
void MiniGardendedObject::RemoveGrow(Ref<GrowGardenObject> grow) { std::erase(currentGrows, grow); }

void MiniGardendedObject::OnRemoveGrow(Ref<InteractiveObject> interactiveObject) {
  if (const Ref<GrowGardenObject> plant = interactiveObject.As<GrowGardenObject>()) {
    RemoveGrow(plant);
  }
}

// Planting and tending

void MiniGardendedObject::StartGrow(player::PlayerController& playerController,
                                    Ref<RecipeData> recipeData) {
  playerController.Inventory()->Pay(recipeData->GetResurces(1));
  core::StatusValue& energy = playerController.Status()->Energy();
  energy.SetValue(energy.Value() - static_cast<float>(recipeData->Energy()));

  currentRecipe = recipeData;
  GridObject* cell = grid ? grid->GetFreeObject() : nullptr;
  if (!cell) return;
  const Vector3 place =
      grid->GetWorldPositionCenterCell(cell->GetPosition().x, cell->GetPosition().y);
  // The recipe must have a prefab with a GrowGardenObject on it, as both are used directly.
  const Ref<engine::Node> node =
      recipeData->Prefab()->Instantiate(place, engine::Euler({}), &GetNode());
  // Until the cell holds the node, GetFreeObject could give it out again.
  cell->AddGameObject(node);
  const Ref<GrowGardenObject> plant = node->Get<GrowGardenObject>();
  Follow(*plant);
  plant->Spawn(this, *recipeData);
  onPlant();
}

int MiniGardendedObject::CountGrowing() const {
  return static_cast<int>(std::ranges::count_if(
      currentGrows,
      [](const Ref<GrowGardenObject>& plant) { return plant && !plant->IsGrowed(); }));
}

int MiniGardendedObject::GetPriceBoost() const {
  int price = 0;
  for (const Ref<GrowGardenObject>& plant : currentGrows) {
    // The sum stops at the largest int instead of wrapping to a negative price.
    if (plant) price = engine::SaturatedSum(price, std::max(plant->GetBoostPrice(), 0));
  }
  return price;
}

void MiniGardendedObject::Boost() {
  for (const Ref<GrowGardenObject>& plant : currentGrows) {
    if (plant) plant->Boost();
  }
  supplies->Stamp(engine::DeviceNow());
  UpdateProperties();
  onBoost();
}

float MiniGardendedObject::GetMaxTimeGrow() const {
  if (IsEmpty() || !IsGrowing()) return 0;
  float longest = 0;
  for (const Ref<GrowGardenObject>& plant : currentGrows) {
    // Only the stage each plant is in counts, not the whole way to ripeness: with 12 and 40
    // seconds left the answer is 40. An overdue stage is negative and counts as 0.
    if (plant && !plant->IsGrowed()) longest = std::max(longest, plant->GetTimeGrow());
  }
  return longest;
}

void MiniGardendedObject::OnInteractive(Person person) {
  if (!AsPlayer(person)) return;
  // A harvest may take the plant off the list.
  const std::vector<Ref<GrowGardenObject>> plants = currentGrows;
  for (const Ref<GrowGardenObject>& plant : plants) {
    if (plant && plant->IsGrowed()) plant->OnInteractive(person);
  }
}

// What holds it back

bool MiniGardendedObject::CheckPollutionWater() const {
  // Each plant is asked, since crops may differ in what they bear. An empty plot passes, as it has
  // no plant to object.
  return std::ranges::all_of(currentGrows, [](const Ref<GrowGardenObject>& plant) {
    return !plant || plant->CheckPollutionWater();
  });
}

bool MiniGardendedObject::CheckPollutionGround() const {
  return std::ranges::all_of(currentGrows, [](const Ref<GrowGardenObject>& plant) {
    return !plant || plant->CheckPollutionGround();
  });
}

bool MiniGardendedObject::CheckPollutionAir() const {
  return std::ranges::all_of(currentGrows, [](const Ref<GrowGardenObject>& plant) {
    return !plant || plant->CheckPollutionAir();
  });
}

GardenHoldback MiniGardendedObject::Holdback() const {
  if (!IsGrowing()) return GardenHoldback::None;
  // The first cause in this order wins, so at most one sign shows: a dry plot in foul air shows
  // only the lack of water.
  if (!supplies->HasWater()) return GardenHoldback::NoWater;
  if (!CheckPollutionWater()) return GardenHoldback::WaterPollution;
  if (!CheckPollutionGround()) return GardenHoldback::GroundPollution;
  if (!CheckPollutionAir()) return GardenHoldback::AirPollution;
  return GardenHoldback::None;
}

void MiniGardendedObject::UpdateSigns() const {
  const GardenHoldback holdback = Holdback();
  Show(waterView, holdback == GardenHoldback::NoWater);
  Show(ecoWaterView, holdback == GardenHoldback::WaterPollution);
  Show(ecoGroundView, holdback == GardenHoldback::GroundPollution);
  Show(ecoAirView, holdback == GardenHoldback::AirPollution);
}

// The burn

void MiniGardendedObject::Update() {
  // Without a recipe nothing has been planted or seated yet, and Tick needs one for its rates.
  if (!currentRecipe) return;
  UpdateSigns();
  updateTime += engine::DeltaTime();
  if (updateTime < kTickSeconds) return;
  updateTime = 0;
  Tick();
}

void MiniGardendedObject::Tick() {
  const int growing = CountGrowing();
  // No stamp is set here while the plot is dry. The slot change that brings new water sets it, so
  // the dry time is not charged to that water.
  if (growing == 0 || !supplies->HasWater()) return;
  supplies->FeedOneSecond(*currentRecipe, growing);
  supplies->Stamp(engine::DeviceNow());
  UpdateProperties();
}

void MiniGardendedObject::OnUpdateInvenory(core::Slot& /*slot*/) {
  // Until now the burn stood still or was kept up to the last tick; it runs on from here.
  supplies->Stamp(engine::DeviceNow());
  UpdateProperties();
}

// Its record

void MiniGardendedObject::Spawn(std::string newGlobalID) {
  // A garden that has its ID already is known to the save; going on would add it a second time.
  if (isSpawned || !globalID.empty()) return;
  globalID = std::move(newGlobalID);
  timeSpawn = core::Utility::ConvertToString(engine::DeviceNow());
  // The record is made from this object's fields, so the ID and the time have to be set first.
  session::SaveManager::GetData().Locations().AddObject(GetLocationObject(),
                                                        world::LevelManager::LevelID());
  session::SaveManager::Save(true, true);
}

void MiniGardendedObject::Spawn(const core::LocationObject& record) {
  // The supplies are read first, since GetLocationObject writes them: a record made while the base
  // spawns would otherwise hold empty ones.
  supplies->Read(record);
  InteractiveGameObject::Spawn(record);
}

core::LocationObject MiniGardendedObject::GetLocationObject() const {
  core::LocationObject record = InteractiveGameObject::GetLocationObject();
  record.TypeObject = core::TypeObject::GardenBed;
  record.Level = 0;
  // A record asked for before OnCreate finds no supplies yet and keeps the base's values for them.
  if (supplies) supplies->Write(record);
  return record;
}

void MiniGardendedObject::Remove() {
  // A copy, because an uprooted plant's removal signal takes it off `currentGrows` while the loop
  // runs.
  const std::vector<Ref<GrowGardenObject>> plants = currentGrows;
  for (const Ref<GrowGardenObject>& plant : plants) {
    if (plant) plant->Uproot();
  }
  currentGrows.clear();
  InteractiveGameObject::Remove();
}

}  // namespace objects
