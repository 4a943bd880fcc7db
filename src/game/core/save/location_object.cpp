/*
 * Lists the keys under which objects placed in the world, characters and zones are saved. The
 * first two kinds take their common fields from `AbstractLocationObject` through `Base`, while a
 * zone stands alone. Nothing is computed here, but each string is part of the save format.
 */
#include "game/core/save/location_object.h"

#include "engine/base/fields/fields.h"

namespace core {

void AbstractLocationObject::Describe(engine::Fields<AbstractLocationObject>& fields) {
  // The string is what a save holds, and the member pointer only says where it goes. Renaming a
  // member is therefore harmless, but a changed string no longer matches the saves already
  // written.
  fields.Optional("TypeObject", &AbstractLocationObject::TypeObject);
  fields.Optional("GlobalID", &AbstractLocationObject::GlobalID);
  fields.Optional("ObjectID", &AbstractLocationObject::ObjectID);
  fields.Optional("Inventory", &AbstractLocationObject::Inventory);
  fields.Optional("TimeSpawn", &AbstractLocationObject::TimeSpawn);
  fields.Optional("Position", &AbstractLocationObject::Position);
  fields.Optional("Rotation", &AbstractLocationObject::Rotation);
  // Bounded below only: a saved level of -3 reads as 0, and there is no upper limit.
  fields.Optional("Level", &AbstractLocationObject::Level).Within(0);
}

void LocationObject::Describe(engine::Fields<LocationObject>& fields) {
  // Without this the identity, inventory, position and level of the object would not be saved with
  // it.
  fields.Base<AbstractLocationObject>();
  fields.Optional("Name", &LocationObject::Name);
  fields.Optional("TimeLastGiftSpawn", &LocationObject::TimeLastGiftSpawn);
  fields.Optional("TimeLastTalkSpawn", &LocationObject::TimeLastTalkSpawn);
  fields.Optional("MoveToPlayer", &LocationObject::MoveToPlayer);
  fields.Optional("Craft", &LocationObject::Craft);
  fields.Optional("Fuel", &LocationObject::Fuel);
  fields.Optional("FuelInventory", &LocationObject::FuelInventory);
  fields.Optional("ProductCraft", &LocationObject::ProductCraft);
  // `CurrentWater` and `CurrentFertilizer` are saved apart from `Water` and `Fertilizer` below, so
  // the pairs must not be mixed up.
  fields.Optional("CurrentWater", &LocationObject::CurrentWater);
  fields.Optional("CurrentFertilizer", &LocationObject::CurrentFertilizer);
  fields.Optional("LastTimeUpdate", &LocationObject::LastTimeUpdate);
  fields.Optional("Water", &LocationObject::Water);
  fields.Optional("Fertilizer", &LocationObject::Fertilizer);
  fields.Optional("MaxCountInSlot", &LocationObject::MaxCountInSlot);
  fields.Optional("Quests", &LocationObject::Quests);
  fields.Optional("IsFinished", &LocationObject::IsFinished);
  fields.Optional("Sort", &LocationObject::Sort);
  fields.Optional("Pipe", &LocationObject::Pipe);
  fields.Optional("MinLengthPath", &LocationObject::MinLengthPath);
  fields.Optional("CurrentTime", &LocationObject::CurrentTime);
  fields.Optional("Productivity", &LocationObject::Productivity);
  // `IsCompletely`, `IsStart`, `IsStarted` and the earlier `IsFinished` are four separate flags
  // with keys of their own.
  fields.Optional("IsCompletely", &LocationObject::IsCompletely);
  fields.Optional("IsStart", &LocationObject::IsStart);
  fields.Optional("IsStarted", &LocationObject::IsStarted);
  // Saved besides the common `Position` and `Rotation`, and does not replace them.
  fields.Optional("AdditivePosition", &LocationObject::AdditivePosition);
  fields.Optional("AdditiveRotation", &LocationObject::AdditiveRotation);
}

void NPCObject::Describe(engine::Fields<NPCObject>& fields) {
  fields.Base<AbstractLocationObject>();
  fields.Optional("LocationID", &NPCObject::LocationID);
  // This key and the three after it also occur in `LocationObject`, but are registered separately,
  // so a change to one record does not reach the other.
  fields.Optional("Name", &NPCObject::Name);
  fields.Optional("TimeLastGiftSpawn", &NPCObject::TimeLastGiftSpawn);
  fields.Optional("TimeLastTalkSpawn", &NPCObject::TimeLastTalkSpawn);
  fields.Optional("MoveToPlayer", &NPCObject::MoveToPlayer);
  fields.Optional("SitOnPlayer", &NPCObject::SitOnPlayer);
}

// There is no `Base` call, so a zone has no `GlobalID`, `Position` or `Level` in the save. The
// pollution numbers have no range here, and so are not clamped on loading.
void ZoneObject::Describe(engine::Fields<ZoneObject>& fields) {
  fields.Optional("NameKey", &ZoneObject::NameKey);
  fields.Optional("GroundPollution", &ZoneObject::GroundPollution);
  fields.Optional("WaterPollution", &ZoneObject::WaterPollution);
  fields.Optional("AirPollution", &ZoneObject::AirPollution);
}

}  // namespace core
