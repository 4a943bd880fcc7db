/*
 * Rolls the waste of production cycles into the storage's inventory and, once the count passes the
 * capacity, empties it and turns the overflow into a rise in the saved pollution of one zone.
 * AddPollutionValue drives this and hands over to Ejection, which gets the zone's record through
 * SavedZone, works in absolute amounts and writes ratios back. The pollution lives in the save
 * data, under the location's id and the zone's name key, so this object holds no copy of it. The
 * level and the kind's data set the capacity, and Validate checks that data.
 */
#include "game/objects/factory/factory_storage_object.h"

#include "engine/base/fields/fields.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/save/data.h"
#include "game/core/save/location_object.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/factory/factory_main_room.h"
#include "game/objects/factory/factory_production_object.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"
#include "game/player/player_manager.h"
#include "game/session/save_manager.h"
#include "game/world/locations/location_data.h"
#include "game/world/zones/zone_data.h"

namespace objects {
namespace {

/// Where a zone's amounts lie, from its saved ratios and its maxima.
struct ZoneAmounts {
  // In the units of the zone's maxima, not the 0 to 1 of the record; they may lie above a maximum
  // until Ejection clamps them.
  float ground, water, air;
};

// A maximum of 0 gives 0 instead of a division by zero, so a zone without water keeps a water
// ratio of 0.
float Ratio(float amount, float maximum) { return maximum > 0 ? amount / maximum : 0; }

}  // namespace

ENGINE_REGISTER(FactoryStorageObject);

void FactoryStorageObject::Describe(engine::Fields<FactoryStorageObject>& fields) {
  fields.Base<InteractiveGameObject>();
  fields.Optional("factoryMainRoom", &FactoryStorageObject::factoryMainRoom);
  fields.Required("zoneData", &FactoryStorageObject::zoneData);
  fields.Required("pollutionZoneLocation", &FactoryStorageObject::pollutionZoneLocation);
}

void FactoryStorageObject::Validate(engine::Problems& problems) const {
  InteractiveGameObject::Validate(problems);
  if (!data) return;
  if (data->MaxCountPollution() <= 0) problems.push_back("its kind needs a maxCountPollution");
  // Levels count from 0 up to and including GetMaxUpgrade: with a maximum of 3, three factors are
  // reported as a problem and four pass.
  if (data->UpgradesFactor().size() <= static_cast<std::size_t>(data->GetMaxUpgrade())) {
    problems.push_back("its kind needs an upgrade factor for every level");
  }
}

float FactoryStorageObject::GetUpgradeFactor() const { return data->GetUpgradeFactor(levelIndex); }

float FactoryStorageObject::Capacity() const {
  return GetUpgradeFactor() * static_cast<float>(data->MaxCountPollution());
}

// Filling and overflowing

void FactoryStorageObject::AddPollutionValue(int cycles) {
  for (int roll = 0; roll < cycles; ++roll) {
    AddItemsSilently(data->PollutionResurces().GetResurces()->GetFastItems());
    // The whole roll goes in before the test, and the test is strict: with a factor of 1.5 and a
    // MaxCountPollution of 20, 30 items stay and 31 overflow.
    if (Capacity() < static_cast<float>(GetInventory().GetAllCount())) {
      // The waste of the cycles still to come is lost with the overflow.
      Ejection();
      return;
    }
  }
  // One update covers all the cycles. The overflow path skips it because Ejection makes its own.
  UpdateProperties();
}

void FactoryStorageObject::Ejection() {
  GetInventory().Clear();
  UpdateProperties();

  // The record holds ratios of the maxima, and the zone's maxima may be 0 for water.
  const world::ZoneData& zone = *zoneData;
  // The upgrade factor of the production object scales what one overflow adds; without a main room
  // or a production object it counts as 1.
  const float factor = factoryMainRoom && factoryMainRoom->FactoryProductionObject()
                           ? factoryMainRoom->FactoryProductionObject()->GetUpgradeFactor()
                           : 1;
  core::ZoneObject record = SavedZone();
  // A saved ground ratio of 0.4 with a maximum of 50 is 20; an overflow of 5 at factor 2 makes it
  // 30, which is saved as 0.6.
  const ZoneAmounts amounts{
      record.GroundPollution * zone.MaxGroundPollution() + data->GroundPollution() * factor,
      record.WaterPollution * zone.MaxWaterPollution() + data->WaterPollution() * factor,
      record.AirPollution * zone.MaxAirPollution() + data->AirPollution() * factor};

  // A zone without water is never poisoned past its maximum of it.
  const bool isOver = amounts.ground > zone.MaxGroundPollution() ||
                      (zone.MaxWaterPollution() > 0 && amounts.water > zone.MaxWaterPollution()) ||
                      amounts.air > zone.MaxAirPollution();
  // Tested on the unclamped amounts, since after clamping none could exceed its maximum. Reaching
  // a maximum exactly does not reset the room.
  if (isOver && factoryMainRoom) factoryMainRoom->Reset();

  // The inner max keeps the upper bound from falling below 0, because std::clamp needs its bounds
  // in order.
  const auto clamped = [](float amount, float maximum) {
    return Ratio(std::clamp(amount, 0.0f, std::max(maximum, 0.0f)), maximum);
  };
  record.GroundPollution = clamped(amounts.ground, zone.MaxGroundPollution());
  record.WaterPollution = clamped(amounts.water, zone.MaxWaterPollution());
  record.AirPollution = clamped(amounts.air, zone.MaxAirPollution());
  // The zone's record goes in before Save is called, so that the save includes the new pollution.
  session::SaveManager::GetData().Locations().UpdateZone(record,
                                                         pollutionZoneLocation->LocationID());
  session::SaveManager::Save(true, true);
}

// Returns a copy, so Ejection can change it freely and nothing reaches the save data before
// UpdateZone.
core::ZoneObject FactoryStorageObject::SavedZone() const {
  const core::save::Locations& locations = session::SaveManager::GetData().Locations();
  if (const core::ZoneObject* saved =
          locations.GetZoneObject(pollutionZoneLocation->LocationID(), zoneData->NameKey())) {
    return *saved;
  }
  // Zones begin fully polluted.
  const world::ZoneData& zone = *zoneData;
  return {zone.NameKey(), zone.MaxGroundPollution() > 0 ? 1.0f : 0.0f,
          zone.MaxWaterPollution() > 0 ? 1.0f : 0.0f, zone.MaxAirPollution() > 0 ? 1.0f : 0.0f};
}

// Use

void FactoryStorageObject::OnInteractive(Person person) {
  currentPerson = person;
  const engine::Ref<player::PlayerController> player = AsPlayer(person);
  if (!player) return;
  const engine::Ref<player::PlayerData> profile = player::PlayerManager::GetPlayerData();
  core::EventBus::RaiseEvent(&events::IFactoryStorageUIHandler::ShowFactoryStorage, player, this,
                             profile->PositionCameraFoundation(), profile->PositionCameraPlayer());
}

void FactoryStorageObject::OnUpdateInvenory(core::Slot& /*slot*/) { UpdateProperties(); }

// Its record

core::LocationObject FactoryStorageObject::GetLocationObject() const {
  core::LocationObject record = InteractiveGameObject::GetLocationObject();
  record.TypeObject = core::TypeObject::FactoryStorage;
  return record;
}

}  // namespace objects
