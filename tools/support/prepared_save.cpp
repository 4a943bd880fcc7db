/*
 * Turns a short sketch of a game's state into the JSON of a full save. `PrepareSave` sets up a
 * world with mounted content, a set clock and a seeded random generator, loads the location and
 * the player's profile, then has one function after another fill its section of a default save.
 * Land is written for the sketch's own place and again for each entry of `places`. Much of what a
 * sketch leaves out falls back to authored data.
 */
#include "tools/support/prepared_save.h"

#include "engine/assets/assets.h"
#include "engine/assets/remote_content.h"
#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/world.h"
#include "game/core/inventory/inventory_kinds.h"
#include "game/core/items/item.h"
#include "game/core/records/status_value.h"
#include "game/core/save/data.h"
#include "game/core/save/local_file_database.h"
#include "game/core/save/tree/quests.h"
#include "game/player/customization/customization_data.h"
#include "game/player/player_data.h"
#include "game/world/locations/location_data.h"
#include "game/world/zones/zone_data.h"

namespace tools {
namespace {

using engine::LoadAsset;

constexpr std::string_view kHome = "willow_hollow";

engine::Ref<core::Item> ItemNamed(const std::string& name) {
  return LoadAsset<core::Item>("items/" + name);
}

void WriteSlots(core::save::Stacks& saved, const core::Inventory& inventory) {
  for (const auto& slot : inventory.Slots()) saved.Add(slot->CloneFastItem());
}

void WritePlayer(core::save::Player& saved, const SaveSketch& sketch,
                 const world::LocationData& location, const player::PlayerData& profile) {
  saved.SetLocationID(location.LocationID());
  // Position and turn fall back separately, so a sketch can give one and keep the location's start
  // for the other.
  saved.SetPosition(sketch.at.value_or(location.StartPosition()));
  saved.SetRotation({0, sketch.turn.value_or(location.StartRotation().y), 0});
  const auto fullEnergy = static_cast<float>(profile.MaxEnergy());
  saved.SetEnergy(
      std::make_shared<core::StatusValue>(sketch.energy.value_or(fullEnergy), fullEnergy));
  const auto looks = LoadAsset<player::CustomizationData>("player/customization");
  saved.SetSkin(
      core::Skin(0, looks->FaceScins().at(0).Key(), looks->HairScins().at(0).Key(), 0, 0, 0));
}

// Items go into working inventories first, so that one that does not fit is found before this
// section is written.
void WriteItems(core::save::Inventory& saved, const SaveSketch& sketch,
                const player::PlayerData& profile) {
  core::Inventory bag(sketch.bag.value_or(profile.StartSlotMainInventory()));
  core::StockInentory purse(core::ItemType::Money, std::numeric_limits<int>::max());
  core::EquipInventory equipment(profile.EquipmentSlots());
  const auto add = [](core::Inventory& inventory, const std::string& name, int count) {
    // A part that fits is not enough: when 30 are wanted and 20 are added, this throws.
    if (inventory.AddItem(ItemNamed(name)->GetFastItem(count), true).countAdded == count) return;
    throw engine::Error("there is no room for {} of \"{}\"", count, name);
  };
  for (const auto& [name, count] : sketch.items) {
    // Money goes to the purse and takes up none of the bag's slots.
    add(ItemNamed(name)->IsMoney() ? purse : bag, name, count);
  }
  for (const std::string& name : sketch.equipment) add(equipment, name, 1);

  saved.SetCountMainInventory(bag.CountSlots());
  WriteSlots(saved.MainInventory(), bag);
  WriteSlots(saved.MoneyInventory(), purse);
  WriteSlots(saved.EquipmentInvenory(), equipment);
}

/// Tells whether the location has zones, and all of them are clean.
bool WriteZones(core::save::Locations& saved, const PlaceSketch& sketch, const std::string& folder,
                int locationID) {
  const auto names = engine::GetSystem<engine::Assets>().Names(folder + "zones/");
  // A location without zones does not count as clean, so its trash is kept.
  bool isClean = !names.empty();
  for (const std::string& name : names) {
    const auto zone = LoadAsset<world::ZoneData>(name);
    const auto own = sketch.zones.find(zone->NameKey());
    // A zone's own ratio wins over the one for the whole place. With `pollution` 0 and one zone at
    // 0.5, that zone gets 0.5, the others 0, and the location is not clean.
    const auto ratio = own != sketch.zones.end() ? own->second : sketch.pollution;
    // A zone with no ratio from either source counts as 1, so it keeps the location from being
    // clean, but it is not written.
    if (ratio.value_or(1) > 0) isClean = false;
    if (!ratio) continue;
    const float water = zone->MaxWaterPollution() > 0 ? *ratio : 0;
    saved.AddZone({zone->NameKey(), *ratio, water, *ratio}, locationID);
  }
  return isClean;
}

void WriteLand(core::save::Locations& saved, core::save::NonPlayerCharacters& people,
               const PlaceSketch& sketch, const std::string& folder,
               const world::LocationData& location) {
  const bool isClean = WriteZones(saved, sketch, folder, location.LocationID());
  // With trash to keep and no objects in the sketch, the scene's objects stay as authored, so only
  // the zones are written.
  if (!isClean && sketch.objects.empty()) return;

  // A visited location knows its people only from the save.
  for (const core::NPCObject& person : location.NpcOnScene()) people.UpdateObject(person);

  std::vector<core::LocationObject> objects = location.ObjectsOnScene();
  if (isClean) {
    // Comes before the sketch's objects are added, so one of those stays even if its id starts
    // with "TRASH_".
    std::erase_if(objects,
                  [](const auto& record) { return record.GlobalID.starts_with("TRASH_"); });
  }
  // A sketch's record of an authored object takes the place of the scene's.
  std::erase_if(objects, [&](const auto& record) {
    return std::ranges::count(sketch.objects, record.GlobalID, &core::LocationObject::GlobalID) > 0;
  });
  objects.insert(objects.end(), sketch.objects.begin(), sketch.objects.end());
  saved.UpdateObjects(location.LocationID(), std::move(objects));
}

/// Every authored quest has succeeded, so that none of the story runs its course around a journey
/// that has come for something else.
void WriteStory(core::save::Quests& saved) {
  engine::QuestLog& log = engine::GetQuestLog();
  // The states must be set before the save string is taken below, or it could not reflect them.
  for (const std::string& name : log.Names(engine::kEveryQuestState)) {
    log.SetState(name, engine::QuestState::Success);
  }
  saved.SetValue(engine::GetDialogue().GetSaveString());
}

std::string FolderOf(const PlaceSketch& place) {
  // The closing slash matters, as callers add "location" or "zones/" straight after it. A place
  // that names no location gives "locations/willow_hollow/".
  return fmt::format("locations/{}/", place.location.empty() ? kHome : place.location);
}

}  // namespace

void PlaceSketch::Describe(engine::Fields<PlaceSketch>& fields) {
  fields.Optional("location", &PlaceSketch::location);
  fields.Optional("pollution", &PlaceSketch::pollution);
  fields.Optional("zones", &PlaceSketch::zones);
  fields.Optional("objects", &PlaceSketch::objects);
}

// The fields shared with `PlaceSketch` are about the location the player is in; `places` describes
// further ones.
void SaveSketch::Describe(engine::Fields<SaveSketch>& fields) {
  fields.Optional("location", &SaveSketch::location);
  fields.Optional("at", &SaveSketch::at);
  fields.Optional("turn", &SaveSketch::turn);
  fields.Optional("energy", &SaveSketch::energy);
  fields.Optional("bag", &SaveSketch::bag);
  fields.Optional("items", &SaveSketch::items);
  fields.Optional("equipment", &SaveSketch::equipment);
  fields.Optional("pollution", &SaveSketch::pollution);
  fields.Optional("zones", &SaveSketch::zones);
  fields.Optional("objects", &SaveSketch::objects);
  fields.Optional("places", &SaveSketch::places);
}

std::string PrepareSave(const SaveSketch& sketch, engine::DateTime now) {
  const engine::World world;
  engine::MountContent();
  engine::SetDeviceClock(now);
  // With the fixed seed and the given time, neither chance nor the real clock should change the
  // save between runs.
  engine::SeedRandom(0);
  LoadAsset<engine::Node>("templates/managers/items")->Instantiate();

  // Makes the sketch's own fields a place like those in `places`, so that `WriteLand` serves for
  // both.
  const PlaceSketch here{sketch.location, sketch.pollution, sketch.zones, sketch.objects};
  const std::string folder = FolderOf(here);
  const auto location = LoadAsset<world::LocationData>(folder + "location");
  const auto profile = LoadAsset<player::PlayerData>("player/profile");

  const std::shared_ptr<core::Data> save = core::Data::Default();
  WritePlayer(save->Player(), sketch, *location, *profile);
  WriteItems(save->Inventory(), sketch, *profile);
  WriteLand(save->Locations(), save->NonPlayerCharacters(), here, folder, *location);
  for (const PlaceSketch& place : sketch.places) {
    const std::string placeFolder = FolderOf(place);
    WriteLand(save->Locations(), save->NonPlayerCharacters(), place, placeFolder,
              *LoadAsset<world::LocationData>(placeFolder + "location"));
  }
  WriteStory(save->Quests());
  save->SetDate();
  save->SetVersion();
  return save->ToJson();
}

std::filesystem::path GuestSaveFile(const std::filesystem::path& dataFolder) {
  // Joined as plain text with no separator put in, so one of the two must bring it.
  return dataFolder.string().append(core::LocalFileDatabase::kFileName);
}

}  // namespace tools
