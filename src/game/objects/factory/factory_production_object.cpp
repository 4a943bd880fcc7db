/*
 * Whether productCraft is null is the machine's whole running state: StartProduction fills it,
 * FinishProduction empties it, and Update moves it on each frame. Finished cycles go first to the
 * storages through UpdatePollution, then their goods go into the inventory. The bubble is drawn
 * from the same state, by ShowCycle while a product is set and otherwise by ShowStock from the
 * inventory. Spawn and GetLocationObject carry the product through the save.
 */
#include "game/objects/factory/factory_production_object.h"

#include "engine/base/fields/fields.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/event_bus.h"
#include "game/core/save/location_object.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/crafting/timer_craft_view.h"
#include "game/objects/factory/factory_main_room.h"
#include "game/objects/factory/factory_storage_object.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"
#include "game/player/player_manager.h"
#include "game/world/locations/level_manager.h"

namespace objects {

ENGINE_REGISTER(FactoryProductionObject);

void FactoryProductionObject::Describe(engine::Fields<FactoryProductionObject>& fields) {
  fields.Base<InteractiveGameObject>();
  fields.Optional("factoryMainRoom", &FactoryProductionObject::factoryMainRoom);
  fields.Optional("storageObjects", &FactoryProductionObject::storageObjects);
  fields.Optional("timerCraftView", &FactoryProductionObject::timerCraftView);
}

void FactoryProductionObject::Validate(engine::Problems& problems) const {
  InteractiveGameObject::Validate(problems);
  // Without a kind there is nothing more to check, and the lines below would read through null.
  if (!data) return;
  if (data->Recips().empty()) problems.push_back("its kind needs a recipe to produce");
  // Levels count from 0 up to and including the maximum, so a maximum of 3 needs four factors;
  // with three, 3 <= 3 reports the problem.
  if (data->UpgradesFactor().size() <= static_cast<std::size_t>(data->GetMaxUpgrade())) {
    problems.push_back("its kind needs an upgrade factor for every level");
  }
}

float FactoryProductionObject::GetUpgradeFactor() const {
  return data->GetUpgradeFactor(levelIndex);
}

void FactoryProductionObject::OnCreate() {
  InteractiveGameObject::OnCreate();
  if (timerCraftView) timerCraftView->Hide();
}

// Production

void FactoryProductionObject::Update() {
  // A finished cycle changes the stock and the storages, so none is counted before the record is
  // restored and the level has loaded.
  if (!isSpawned || !world::LevelManager::IsLoad()) return;
  if (productCraft.IsNull()) {
    if (timerCraftView) timerCraftView->SetCompleted(false, false);
    return;
  }
  // The waste of the finished cycles reaches the storages before the goods reach the stock.
  if (const auto goods = productCraft.UpdateTime([this](int cycles) { UpdatePollution(cycles); })) {
    GetInventory().AddItem(*goods, true);
  }
  if (!timerCraftView) return;
  timerCraftView->SetCompleted(true, false);
  timerCraftView->UpdateView(productCraft.CurrentTime(), productCraft.MaxTime());
}

void FactoryProductionObject::StartProduction() {
  if (productCraft.IsNull()) {
    // A kind without recipes leaves the machine idle, with its bubble and record untouched.
    if (data->Recips().empty()) return;
    productCraft = core::Product(*data->Recips().front());
  } else {
    productCraft.Start();
  }
  ShowCycle();
  UpdateProperties();
}

void FactoryProductionObject::FinishProduction() {
  if (!productCraft.IsNull()) {
    // Only the cycle goes; goods already in the stock stay there to be collected.
    productCraft = {};
    UpdateProperties();
  }
  // Runs even if the machine was idle. With the product gone, the bubble turns to the stock, or
  // hides if there is none.
  ShowStock();
}

void FactoryProductionObject::UpdatePollution(int cycles) {
  for (const engine::Ref<FactoryStorageObject>& storage : storageObjects) {
    // The storage gets the whole number of cycles in one call. Unset entries in the list are
    // skipped.
    if (storage) storage->AddPollutionValue(cycles);
  }
  // Redraws the bubble after a cycle, but only while a product is still set once the storages have
  // been filled.
  if (!productCraft.IsNull()) ShowCycle();
}

// The bubble

void FactoryProductionObject::ShowCycle() const {
  const engine::Ref<core::RecipeData> recipe = productCraft.GetRecipeData();
  if (!timerCraftView || !recipe) return;
  // Counts the item under way as if it were already there: with 4 in stock the bubble gets 5.
  timerCraftView->Show(recipe->Result().GetItem()->Icon(), GetInventory().GetAllCount() + 1);
}

void FactoryProductionObject::ShowStock() const {
  if (!timerCraftView) return;
  if (!productCraft.IsNull()) return ShowCycle();
  const engine::Ref<core::Slot> first = GetInventory().GetFirstSlot();
  if (!first) return timerCraftView->Hide();
  // The icon is that of the first slot, but the number covers the whole stock.
  timerCraftView->Show(first->GetItem()->Icon(), GetInventory().GetAllCount());
}

// Use

void FactoryProductionObject::OnInteractive(Person person) {
  // Noted for whoever uses the machine, while the window opens for the player alone.
  currentPerson = person;
  const engine::Ref<player::PlayerController> player = AsPlayer(person);
  if (!player) return;
  const engine::Ref<player::PlayerData> profile = player::PlayerManager::GetPlayerData();
  core::EventBus::RaiseEvent(&events::IFactoryProductionUIHandler::ShowFactoryProduction, player,
                             this, profile->PositionCameraFoundation(),
                             profile->PositionCameraPlayer());
}

void FactoryProductionObject::OnUpdateInvenory(core::Slot& /*slot*/) {
  UpdateProperties();
  ShowStock();
}

// Its record

void FactoryProductionObject::Spawn(const core::LocationObject& record) {
  // Set before the base class restores the rest, so that a record stored or a bubble drawn
  // meanwhile already knows the cycle.
  productCraft = record.ProductCraft;
  InteractiveGameObject::Spawn(record);
  ShowStock();
}

core::LocationObject FactoryProductionObject::GetLocationObject() const {
  core::LocationObject record = InteractiveGameObject::GetLocationObject();
  record.TypeObject = core::TypeObject::FactoryProduction;
  record.ProductCraft = productCraft;
  return record;
}

}  // namespace objects
