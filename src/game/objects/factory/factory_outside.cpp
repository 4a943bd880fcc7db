/*
 * Works on private copies of the factory's records and writes each changed copy back through
 * Write. The start routine reads them once and runs a single catch-up; from then on Update looks
 * at the machine each frame. Finished cycles pass from UpdateFactoryProduction to UpdatePollution,
 * which fills the storages, and an overflow goes on to Ejection and, if the zone is full, to
 * ResetFactory. The records are not read again after the start, so each change has to reach both
 * the copy and the save.
 */
#include "game/objects/factory/factory_outside.h"

#include <numeric>

#include "engine/base/fields/fields.h"
#include "engine/render/effects/particle_emitter.h"
#include "game/core/catalogue/all_object_data.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/items/item_manager.h"
#include "game/core/save/data.h"
#include "game/objects/factory/trash_robots.h"
#include "game/session/save_manager.h"
#include "game/world/locations/level_manager.h"
#include "game/world/locations/location_data.h"
#include "game/world/zones/zone.h"
#include "game/world/zones/zone_data.h"

namespace objects {
namespace {

using core::LocationObject;
using core::TypeObject;

constexpr double kSettleSeconds = 1;  ///< After the level has loaded, before the records are read.

engine::Ref<core::ObjectData> KindOf(const LocationObject& record) {
  return core::ItemManager::GetAllObjectData()->GetDataByID(record.ObjectID);
}

}  // namespace

ENGINE_REGISTER(FactoryOutside);

void FactoryOutside::Describe(engine::Fields<FactoryOutside>& fields) {
  fields.Required("factoryLocation", &FactoryOutside::factoryLocation);
  fields.Required("zone", &FactoryOutside::zone);
  fields.Optional("air", &FactoryOutside::air);
  fields.Optional("water", &FactoryOutside::water);
  fields.Optional("trashRobots", &FactoryOutside::trashRobots);
  fields.Optional("countRobots", &FactoryOutside::countRobots);
}

engine::Routine FactoryOutside::IEStart() {
  co_await engine::Until(&world::LevelManager::IsLoad);
  co_await engine::Seconds(kSettleSeconds);
  // Pollution that reaches the zone before it has started would be lost.
  co_await engine::Until([this] { return !zone || zone->IsStarted(); });

  hasRecords = ReadRecords();
  // A room that is not complete keeps its machine as it was saved. The restarted product is stored
  // before the catch-up looks at it.
  if (hasRecords && factoryLocationObject.IsCompletely &&
      !factoryProduction.ProductCraft.IsNull()) {
    factoryProduction.ProductCraft.Start();
    Write(factoryProduction);
    session::SaveManager::Save(true, true);
  }
  // isRealtime is still false here, so overflows from the time away pollute the zone and play the
  // effects but send no robots.
  if (hasRecords) UpdateFactoryProduction();
  isInit = true;
  isRealtime = true;
}

// Takes the first main room and the first machine, but all the storages. A false result stays in
// hasRecords and keeps Update idle for good.
bool FactoryOutside::ReadRecords() {
  const std::vector<LocationObject> records = factoryLocation->GetObjectsLocation();
  const auto first = [&](TypeObject type) {
    return std::ranges::find(records, type, &LocationObject::TypeObject);
  };
  const auto mainRoom = first(TypeObject::Factory);
  const auto production = first(TypeObject::FactoryProduction);
  factoryStorageObjects.clear();
  for (const LocationObject& record : records) {
    if (record.TypeObject == TypeObject::FactoryStorage) factoryStorageObjects.push_back(record);
  }
  if (mainRoom == records.end() || production == records.end()) return false;
  factoryLocationObject = *mainRoom;
  factoryProduction = *production;
  return true;
}

void FactoryOutside::Update() {
  // ResetFactory clears IsCompletely in this same copy, which ends the production from the next
  // frame on.
  if (!isInit || !hasRecords || !factoryLocationObject.IsCompletely) return;
  UpdateFactoryProduction();
}

// The machine and its storages

void FactoryOutside::UpdateFactoryProduction() {
  if (factoryProduction.ProductCraft.IsNull()) return;
  const auto goods =
      factoryProduction.ProductCraft.UpdateTime([this](int cycles) { UpdatePollution(cycles); });
  // A look that brings no goods ends here, so the game is not saved each frame.
  if (!goods) return;
  // Equal goods are combined when the factory next restores its machine.
  factoryProduction.Inventory.push_back(*goods);
  Write(factoryProduction);
  session::SaveManager::Save(true, true);
}

void FactoryOutside::UpdatePollution(int cycles) {
  for (LocationObject& storage : factoryStorageObjects) {
    const engine::Ref<core::ObjectData> data = KindOf(storage);
    if (!data) continue;
    // The storage's own level scales its room: a factor of 1.5 and a maximum of 20 give 30. The
    // test below is strict, so 30 items still fit and the 31st overflows.
    const float capacity =
        data->GetUpgradeFactor(storage.Level) * static_cast<float>(data->MaxCountPollution());
    bool isEjected = false;
    // Each pass adds the waste of one cycle, and the first overflow drops the cycles that are
    // left. If a pass brings 10 items into an empty storage with room for 30, the fourth of five
    // cycles overflows it and the fifth is not rolled.
    for (int roll = 0; roll < cycles && !isEjected; ++roll) {
      for (const core::FastItem& stack : data->PollutionResurces().GetResurces()->GetFastItems()) {
        storage.Inventory.push_back(stack);
      }
      if (capacity < static_cast<float>(GetAllCount(storage.Inventory))) {
        Ejection(storage, *data);
        isEjected = true;
      }
    }
    // Ejection has already written and saved the emptied storage, so only one that kept its waste
    // is stored here.
    if (!isEjected) {
      Write(storage);
      session::SaveManager::Save(true, true);
    }
  }
}

void FactoryOutside::Ejection(LocationObject& storage, const core::ObjectData& data) {
  storage.Inventory.clear();
  Write(storage);
  session::SaveManager::Save(true, true);

  // The machine's level sets the strength, not the storage's: a ground value of 4 at a factor of
  // 1.5 adds 6 to the zone.
  const float factor = ProductionFactor();
  const float ground = data.GroundPollution() * factor;
  const float waterAmount = data.WaterPollution() * factor;
  const float airAmount = data.AirPollution() * factor;
  if (zone) {
    zone->UpdatePollution(ground, waterAmount, airAmount);
    const world::ZoneData& limits = *zone->Data();
    // A zone without water can never be full of it.
    const bool isFull =
        zone->GroundPollution() >= limits.MaxGroundPollution() ||
        (limits.MaxWaterPollution() > 0 && zone->WaterPollution() >= limits.MaxWaterPollution()) ||
        zone->AirPollution() >= limits.MaxAirPollution();
    if (isFull) ResetFactory();
  }

  // The effects follow the kind's own amounts and do not depend on the zone, so they play even
  // without one.
  if (data.WaterPollution() > 0 && water) water->Play();
  if (data.AirPollution() > 0 && air) air->Play();
  if (data.GroundPollution() > 0 && isRealtime && trashRobots) {
    trashRobots->StartSpawn(countRobots, isRealtime);
  }
}

void FactoryOutside::ResetFactory() {
  // Several storages can overflow in one look at a full zone; after the first reset the others
  // change nothing here.
  if (!factoryLocationObject.IsCompletely) return;
  factoryLocationObject.IsCompletely = false;
  Write(factoryLocationObject);
  factoryProduction.ProductCraft = {};
  Write(factoryProduction);
  // One save after both writes keeps an incomplete room from being saved here beside a machine
  // that still runs.
  session::SaveManager::Save(true, true);
}

int FactoryOutside::GetAllCount(const std::vector<core::FastItem>& stacks) {
  return std::accumulate(stacks.begin(), stacks.end(), 0, [](int sum, const core::FastItem& stack) {
    return engine::SaturatedSum(sum, stack.Count());
  });
}

float FactoryOutside::ProductionFactor() const {
  const engine::Ref<core::ObjectData> data = KindOf(factoryProduction);
  // A machine of unknown kind neither strengthens nor weakens the pollution.
  return data ? data->GetUpgradeFactor(factoryProduction.Level) : 1;
}

void FactoryOutside::Write(const LocationObject& record) const {
  // One record alone would make the location count as visited, and lose the others.
  if (factoryLocation->IsFirstEnter()) factoryLocation->SaveAuthoredRecords();
  session::SaveManager::GetData().Locations().UpdateObject(record, factoryLocation->LocationID());
}

}  // namespace objects
