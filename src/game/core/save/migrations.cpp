/*
 * Orders dotted version strings by their numbers, and moves characters out of the location records
 * into the save's own list of characters. The move walks the locations that LocationManager lists,
 * turns each record of the NPC kind into an NPCObject, and takes the record out of its location.
 * The save is written once, after the last location.
 */
#include "game/core/save/migrations.h"

#include <charconv>

#include "game/core/save/data.h"
#include "game/core/save/save_manager.h"
#include "game/online/mail/mail_manager.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/location_manager.h"

namespace core {
namespace {

using Records = std::vector<LocationObject>;

/// The numbers of a version; none when it is unreadable.
std::vector<std::uint64_t> NumbersOf(std::string_view version) {
  // `1.10` gives {1, 10}. An empty part, as in `1..2` or `1.`, makes from_chars fail, and a tail,
  // as in `1.2b`, fails the test for a dot; both give none.
  std::vector<std::uint64_t> numbers;
  for (const char* next = version.begin();;) {
    const auto [end, failure] = std::from_chars(next, version.end(), numbers.emplace_back());
    if (failure != std::errc()) return {};
    if (end == version.end()) return numbers;
    if (*end != '.') return {};
    next = end + 1;
  }
}

// ObjectID, Inventory and Level are not carried over and keep their defaults.
NPCObject CharacterFrom(const LocationObject& record, int locationID) {
  NPCObject character;
  character.TypeObject = TypeObject::NPC;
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

}  // namespace

bool IsVersionBelow(std::string_view version, std::string_view minimum) {
  std::vector<std::uint64_t> own = NumbersOf(version);
  std::vector<std::uint64_t> least = NumbersOf(minimum);
  // An unreadable version on either side counts as not below.
  if (own.empty() || least.empty()) return false;

  // The shorter list is padded with zeros, so `1.2` equals `1.2.0`. Numbers are compared, not
  // text: {1, 9} is below {1, 10}.
  own.resize(std::max(own.size(), least.size()));
  least.resize(own.size());
  return own < least;
}

void RecalculateNPCObjects() {
  Data& data = SaveManager::GetData();
  for (const engine::Ref<world::LocationData>& location : world::LocationManager::AllLocation()) {
    const int locationID = location->LocationID();
    // GetObjects returns a copy, so RemoveObject can erase from the saved list while this loop
    // runs.
    for (const LocationObject& record : data.Locations().GetObjects(locationID)) {
      if (record.TypeObject != TypeObject::NPC) continue;
      data.NonPlayerCharacters().UpdateObject(CharacterFrom(record, locationID));
      data.Locations().RemoveObject(record, locationID);
    }
  }
  SaveManager::Save(false, false);
}

void RefitObjectsToScenes() {}

}  // namespace core
