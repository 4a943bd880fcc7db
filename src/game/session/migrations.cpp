/*
 * Upgrades saves written under older versions. IsVersionBelow tells whether a save is old enough
 * for a step, by splitting both versions into numbers. RecalculateNPCObjects turns character
 * records into entries of their own, and RefitObjectsToScenes matches saved objects with authored
 * ones through Refit and FindSite. Both change the live tree, so a save must be loaded before they
 * are called.
 */
#include "game/session/migrations.h"

#include <charconv>

#include "game/core/catalogue/all_object_data.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/inventory/inventory_kinds.h"
#include "game/core/items/item_manager.h"
#include "game/core/save/data.h"
#include "game/online/mail/mail_manager.h"
#include "game/session/save_manager.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/location_manager.h"

namespace session {
namespace {

using core::LocationObject;
using Records = std::vector<LocationObject>;

/// The numbers of a version; none when it is unreadable.
std::vector<std::uint64_t> NumbersOf(std::string_view version) {
  std::vector<std::uint64_t> numbers;
  // Each number ends at the first character that is not a digit, so "1.10.0" is read in three
  // rounds as 1, 10 and 0. An empty text, a trailing dot or a number too large for 64 bits makes
  // the whole version unreadable.
  for (const char* next = version.begin();;) {
    const auto [end, failure] = std::from_chars(next, version.end(), numbers.emplace_back());
    if (failure != std::errc()) return {};
    if (end == version.end()) return numbers;
    if (*end != '.') return {};
    next = end + 1;
  }
}

core::NPCObject CharacterFrom(const core::LocationObject& record, int locationID) {
  core::NPCObject character;
  character.TypeObject = core::TypeObject::NPC;
  character.GlobalID = record.GlobalID;
  character.TimeSpawn = record.TimeSpawn;
  character.Position = record.Position;
  character.Rotation = record.Rotation;
  character.LocationID = locationID;
  character.Name = record.Name;
  character.TimeLastGiftSpawn = record.TimeLastGiftSpawn;
  character.TimeLastTalkSpawn = record.TimeLastTalkSpawn;
  character.MoveToPlayer = record.MoveToPlayer;
  return character;
}

bool HasKey(const core::LocationObject& record, std::string_view objectKey) {
  return record.GlobalID.find(objectKey) != std::string::npos;
}

/// Whether an authored object that the save lacks was used up by the player, and must stay away.
bool IsUsedUp(const core::LocationObject& authored) {
  return HasKey(authored, "LOOT_BOX") || HasKey(authored, "STATIC_DESTRUCTION") ||
         HasKey(authored, "TRASH");
}

/// The nearest record that is of the building's kind, or of the kind that it is built on.
Records::iterator FindSite(Records& scene, const core::LocationObject& building) {
  const engine::Ref<core::ObjectData> kind =
      core::ItemManager::GetAllObjectData()->GetDataByID(building.ObjectID);
  // An ObjectID without data gives no kind and so no parent; then only a site with the very same
  // ObjectID fits.
  const engine::Ref<core::ObjectData> parent = kind ? kind->FoundationOrParent() : nullptr;
  const auto distanceTo = [&](const core::LocationObject& site) {
    return glm::distance(site.Position, building.Position);
  };

  auto nearest = scene.end();
  for (auto site = scene.begin(); site != scene.end(); ++site) {
    const bool fits =
        site->ObjectID == building.ObjectID || (parent && site->ObjectID == parent->ID());
    if (fits && (nearest == scene.end() || distanceTo(*site) < distanceTo(*nearest)))
      nearest = site;
  }
  return nearest;
}

/// The location's new objects. What has no place in it is added to `basket` or `refund`.
Records Refit(const world::LocationData& location, Records& basket, core::Inventory& refund) {
  Records saved = location.GetObjectsLocation();
  // Records saved last choose first: of two buildings that want one site, or two records with the
  // same GlobalID, the later one gets the place.
  std::ranges::reverse(saved);
  Records scene = location.ObjectsOnScene();
  Records kept;

  for (LocationObject& record : saved) {
    if (record.GlobalID.empty()) continue;
    const bool isBuilding = HasKey(record, "BUILD_PLAYER") && record.ObjectID >= 0;
    // Testing isBuilding first keeps a player's building whose GlobalID also contains GROW from
    // being refunded.
    if (!isBuilding && HasKey(record, "GROW")) {
      refund.AddItems(record.Inventory);
      continue;
    }

    const auto place =
        isBuilding ? FindSite(scene, record)
                   : std::ranges::find(scene, record.GlobalID, &core::LocationObject::GlobalID);
    if (place != scene.end()) {
      record.Position = place->Position;
      record.Rotation = place->Rotation;
      // Taking the place out lets it serve one record only, and leaves in `scene` just what no
      // record has claimed.
      scene.erase(place);
      kept.push_back(std::move(record));
    } else if (isBuilding) {
      basket.push_back(std::move(record));
    }
  }

  // With A, B and a TRASH object in the scene and only A saved, the result is the saved A and the
  // authored B.
  std::ranges::remove_copy_if(scene, std::back_inserter(kept), IsUsedUp);
  return kept;
}

}  // namespace

bool IsVersionBelow(std::string_view version, std::string_view minimum) {
  std::vector<std::uint64_t> own = NumbersOf(version);
  std::vector<std::uint64_t> least = NumbersOf(minimum);
  // An empty minimum ends here, which is how a setting left blank switches its reset off.
  if (own.empty() || least.empty()) return false;

  // Padding with zeros makes 1.10 equal to 1.10.0. The vectors then compare number by number, so
  // 1.9.3 is below 1.10.0 because 9 is less than 10.
  own.resize(std::max(own.size(), least.size()));
  least.resize(own.size());
  return own < least;
}

void RecalculateNPCObjects() {
  core::Data& data = SaveManager::GetData();
  for (const engine::Ref<world::LocationData>& location : world::LocationManager::AllLocation()) {
    const int locationID = location->LocationID();
    for (const core::LocationObject& record : data.Locations().GetObjects(locationID)) {
      if (record.TypeObject != core::TypeObject::NPC) continue;
      data.NonPlayerCharacters().UpdateObject(CharacterFrom(record, locationID));
      data.Locations().RemoveObject(record, locationID);
    }
  }
  // The version must stay untouched here: SelectData next passes data->Version() to
  // ResetPlayerBuilds, which has to see the save's own version to decide on a refit.
  SaveManager::Save(false, false);
}

void RefitObjectsToScenes() {
  core::Data& data = SaveManager::GetData();
  // Both collections are shared by all locations, so the player gets at most one letter.
  Records basket;
  core::InfinityInventory refund(0);
  for (const engine::Ref<world::LocationData>& location : world::LocationManager::AllLocation()) {
    if (location->IsFirstEnter()) continue;
    data.Locations().UpdateObjects(location->LocationID(), Refit(*location, basket, refund));
  }

  data.BuildBasket().AddObjects(std::move(basket));
  if (refund.IsEmpty()) return;
  online::MailManager::SendLetter({"RESET_SAVE", core::TypeLetter::System, refund.GetFastItems()});
}

}  // namespace session
