/*
 * Answers questions about a location from two sources, the records authored in the asset and those
 * in the save. Until the save holds an object other than a character, the authored objects are
 * added to the saved ones, and most queries go through that combined list. The lists are copies,
 * so a change has to be written back to the save explicitly. Taking items works on the live
 * containers when the location is loaded and on the records otherwise. The first write to a record
 * must be preceded by storing all authored ones.
 */
#include "game/world/locations/location_data.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/widgets/sprite.h"
#include "game/core/catalogue/all_npc_data.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/items/item_manager.h"
#include "game/core/save/data.h"
#include "game/objects/storage/container.h"
#include "game/session/save_manager.h"
#include "game/world/locations/level_manager.h"

namespace world {
namespace {

using core::FastItem;
using core::LocationObject;
using core::NPCObject;
using core::TypeObject;
using engine::Ref;
using session::SaveManager;

// Gives a copy of the first match, so changing the result leaves the save as it was.
template <class Member, class Key>
std::optional<LocationObject> FindRecord(const std::vector<LocationObject>& records, Member member,
                                         const Key& key) {
  const auto found = std::ranges::find(records, key, member);
  return found == records.end() ? std::nullopt : std::optional(*found);
}

// Asks only whether a stack names the item, not how many it holds.
bool Holds(const LocationObject& record, int itemID) {
  return std::ranges::count(record.Inventory, itemID, &FastItem::id) > 0;
}

/// Whether the character of that name has a quest that pays in the item.
bool Rewards(std::string_view name, int itemID) {
  // Without a catalogue, or with a name it does not know, the answer is no.
  const Ref<core::AllNPCData> catalogue = core::ItemManager::NPCData();
  const Ref<core::NPCData> character = catalogue ? catalogue->GetNPCByKeyName(name) : nullptr;
  return character && character->GetQuestByItemIDReward(itemID);
}

// Asks each container only for what is still missing: for 5 items, with 3 in the first and 4 in
// the second, it takes 3 and then 2.
int TakeFromLiveContainers(int itemID, int count) {
  int taken = 0;
  for (const auto& container : objects::InteractiveObject::AllOf<objects::Container>()) {
    if (taken == count) break;
    taken += container->GetInventory().RemoveItemCount(itemID, count - taken).countRemoved;
  }
  return taken;
}

}  // namespace

ENGINE_REGISTER(LocationData);

void LocationTransitions::Describe(engine::Fields<LocationTransitions>& fields) {
  fields.Required("nextLocation", &LocationTransitions::nextLocation);
  fields.Required("position", &LocationTransitions::position);
  fields.Optional("rotatoin", &LocationTransitions::rotatoin);
}

void LocationData::Describe(engine::Fields<LocationData>& fields) {
  fields.Required("locationID", &LocationData::locationID);
  fields.Optional("sceneDisplayName", &LocationData::sceneDisplayName).KeyOf("Locations");
  fields.Required("sceneName", &LocationData::sceneName);
  fields.Optional("icon", &LocationData::icon);
  fields.Optional("transitions", &LocationData::transitions);
  fields.Optional("objectsOnLocation", &LocationData::objectsOnLocation);
  fields.Optional("traidersOnLocation", &LocationData::traidersOnLocation);
  fields.Optional("isRandomQuestObjectOnLocation", &LocationData::isRandomQuestObjectOnLocation);
  fields.Optional("objectsOnScene", &LocationData::objectsOnScene);
  fields.Optional("npcOnScene", &LocationData::npcOnScene);
  fields.Optional("mapOffset", &LocationData::mapOffset);
  fields.Optional("mapRotateY", &LocationData::mapRotateY);
  fields.Optional("mapSize", &LocationData::mapSize);
  fields.Optional("mapOffsetYLoading", &LocationData::mapOffsetYLoading);
  fields.Optional("startPosition", &LocationData::startPosition);
  fields.Optional("startRotation", &LocationData::startRotation);
  fields.Optional("resetTime", &LocationData::resetTime);
}

// Compares identity, not `locationID`. In a menu scene the current level is null, so no location
// is active there.
bool LocationData::IsCurrentActiveScene() const {
  return LevelManager::CurrentLevel().Get() == this;
}

std::optional<LocationTransitions> LocationData::GetPosition(
    const LocationData& nextLocation) const {
  for (const LocationTransitions& transition : transitions) {
    // Matches by ID and returns the first entry, so a second exit to the same location would not
    // be found.
    if (transition.nextLocation->locationID == nextLocation.locationID) return transition;
  }
  return std::nullopt;
}

void LocationData::UpdateObjectsOnLocations(std::vector<LocationObject> objects,
                                            std::vector<NPCObject> npcObjects) {
  objectsOnScene = std::move(objects);
  npcOnScene = std::move(npcObjects);
}

// As it is saved

bool LocationData::IsFirstEnter() const {
  // Characters among the saved objects count here, but not in `IsPlayerEnterLocation`. With a
  // single saved character, this is false and so is the other: authored objects are still added,
  // authored characters no longer.
  return SaveManager::GetData().Locations().ViewObjects(locationID).empty();
}

bool LocationData::IsPlayerEnterLocation() const {
  return std::ranges::any_of(SaveManager::GetData().Locations().ViewObjects(locationID),
                             [](const auto& saved) { return saved.TypeObject != TypeObject::NPC; });
}

std::vector<LocationObject> LocationData::GetObjectsLocation() const {
  std::vector<LocationObject> records = SaveManager::GetData().Locations().GetObjects(locationID);
  // The lists are joined without comparing IDs.
  if (!IsPlayerEnterLocation()) std::ranges::copy(objectsOnScene, std::back_inserter(records));
  return records;
}

std::vector<NPCObject> LocationData::GetNPCObjects() const {
  auto records = SaveManager::GetData().NonPlayerCharacters().GetNPCObjects(locationID);
  // Authored characters go in front, so a search from the start meets them before the saved ones.
  if (IsFirstEnter()) records.insert(records.begin(), npcOnScene.begin(), npcOnScene.end());
  return records;
}

std::optional<LocationObject> LocationData::GetObjectLocationByGlobalID(
    std::string_view globalID) const {
  // Searches the combined list, so an authored object is found before the first visit too.
  return FindRecord(GetObjectsLocation(), &LocationObject::GlobalID, globalID);
}

std::optional<LocationObject> LocationData::GetObjectLocationByBuildID(int buildID) const {
  return FindRecord(GetObjectsLocation(), &LocationObject::ObjectID, buildID);
}

// What can be had here

bool LocationData::IsContainsItem(Ref<core::Item> item, bool findOnTraiders,
                                  bool findOnContainer) const {
  if (!item) {
    engine::LogError("Find item is null");
    return false;
  }
  // An order board pays money, so no record has to be searched for it.
  if (item->IsMoney() && isRandomQuestObjectOnLocation) return true;
  // The authored kinds are asked first, which can spare building the lists of records below.
  if (HasKindWith(item, findOnTraiders, findOnContainer)) return true;

  for (const LocationObject& record : GetObjectsLocation()) {
    if (record.TypeObject == TypeObject::NPC && Rewards(record.Name, item->ID())) return true;
    // A container's contents count only if the caller asks for them, while other objects are
    // always searched.
    const bool isOpen = findOnContainer || record.TypeObject != TypeObject::Container;
    if (isOpen && Holds(record, item->ID())) return true;
  }
  // Characters are kept apart from the objects, so their quest rewards need a search of their own.
  return std::ranges::any_of(GetNPCObjects(),
                             [&](const auto& record) { return Rewards(record.Name, item->ID()); });
}

// A null entry in either list is logged with the scene's name and skipped, so one gap in the
// content does not end the search. The search stops at the first match, so a gap behind it goes
// unlogged.
bool LocationData::HasKindWith(Ref<core::Item> item, bool findOnTraiders,
                               bool findOnContainer) const {
  const auto traderHasIt = [&](Ref<core::ObjectData> kind) {
    if (!kind) engine::LogError("{} traidersOnLocation is null", sceneName);
    return kind && kind->IsContainsItem(item);
  };
  const auto objectHasIt = [&](Ref<core::ObjectData> kind) {
    if (!kind) engine::LogError("{} objectsOnLocation is null", sceneName);
    // Storage kinds are passed over unless containers are wanted, in line with the check on
    // records in `IsContainsItem`.
    return kind && (findOnContainer || !kind->IsStorageOrStock()) && kind->IsContainsItem(item);
  };
  return (findOnTraiders && std::ranges::any_of(traidersOnLocation, traderHasIt)) ||
         std::ranges::any_of(objectsOnLocation, objectHasIt);
}

bool LocationData::IsContainsNPCOrderItem(std::string_view conversantKeyName) const {
  return std::ranges::any_of(GetObjectsLocation(), [&](const LocationObject& record) {
    return record.TypeObject == TypeObject::Quests &&
           std::ranges::count(record.Quests, conversantKeyName,
                              &core::QuestDataJSON::ConversantName) > 0;
  });
}

// Looks at the authored kinds, not the records, so the answer does not depend on whether the
// building stands.
bool LocationData::IsContainsBuild(std::string_view nameBuildKey) const {
  return std::ranges::any_of(objectsOnLocation, [&](Ref<core::ObjectData> kind) {
    return kind && kind->NameKeyBuild() == nameBuildKey;
  });
}

bool LocationData::IsContainsNPC(std::string_view name) const {
  return std::ranges::any_of(GetNPCObjects(), [&](const NPCObject& record) {
    return record.TypeObject == TypeObject::NPC && record.Name == name;
  });
}

// Its containers

int LocationData::GetItemCountOnContainer(int itemID) const {
  return CountInContainers([=](const FastItem& stack) { return stack.ID() == itemID; });
}

int LocationData::GetItemCountOnContainer(core::ItemType itemType) const {
  return CountInContainers([=](const FastItem& stack) { return stack.GetItemType() == itemType; });
}

// Both counts share this loop and differ only in the test for a stack. It reads records even while
// the location is loaded, whereas removal then uses the live containers.
int LocationData::CountInContainers(const std::function<bool(const FastItem&)>& isWanted) const {
  int count = 0;
  for (const LocationObject& record : GetObjectsLocation()) {
    if (record.TypeObject != TypeObject::Container) continue;
    for (const FastItem& stack : record.Inventory) {
      // The sum saturates, so very large stacks do not overflow the count.
      if (isWanted(stack)) count = engine::SaturatedSum(count, stack.Count());
    }
  }
  return count;
}

core::ChangeResult LocationData::RemoveItemCountOnContainer(int itemID, int count) const {
  // Both ways of taking need a positive count. With a negative one, the live loop would not meet
  // its stop condition and the clamp's upper bound would lie below its lower one.
  if (count <= 0) return {.itemID = itemID};
  const int taken = IsCurrentActiveScene() ? TakeFromLiveContainers(itemID, count)
                                           : TakeFromSavedContainers(itemID, count);
  return {.itemID = itemID, .countRemoved = taken};
}

// Works on copies of the records and writes each changed one back. For 5 items in stacks of 3 and
// 4, it takes 3, then 2, and leaves 0 and 2.
int LocationData::TakeFromSavedContainers(int itemID, int count) const {
  int left = count;
  for (LocationObject& record : GetObjectsLocation()) {
    if (record.TypeObject != TypeObject::Container || !Holds(record, itemID)) continue;
    for (FastItem& stack : record.Inventory) {
      // Limits the take to what the stack has and what is still wanted; another item's stack gives
      // 0 and keeps its count.
      const int taken = stack.ID() == itemID ? engine::Clamp(stack.Count(), 0, left) : 0;
      stack.SetCount(stack.Count() - taken);
      left -= taken;
    }
    // Has to come before the update below, since one saved container alone would make the location
    // count as entered and hide its other authored objects. It happens once per call at most,
    // because the stored container makes the check true from then on.
    if (!IsPlayerEnterLocation()) SaveAuthoredRecords();
    // The loop runs over its own list, so changes to the save do not disturb it, and the record is
    // not used after the move.
    SaveManager::GetData().Locations().UpdateObject(std::move(record), locationID);
    SaveManager::Save(true, true);
  }
  // May be less than `count` when the containers run out: 3 found of 5 wanted leaves 2, and 3 is
  // returned.
  return count - left;
}

void LocationData::SaveAuthoredRecords() const {
  core::Data& save = SaveManager::GetData();
  for (const NPCObject& character : npcOnScene) {
    const auto& saved = save.NonPlayerCharacters();
    // A character already in the save keeps its saved state rather than being reset to the
    // authored one.
    if (std::ranges::count(saved, character.GlobalID, &NPCObject::GlobalID) > 0) continue;
    // A deep copy keeps later changes to the save from reaching the authored record in the asset.
    save.NonPlayerCharacters().UpdateObject(engine::DeepCopy(character));
  }
  // Objects are added without the check that characters get, so call this only while the location
  // does not yet count as entered.
  for (const LocationObject& object : objectsOnScene) {
    save.Locations().AddObject(engine::DeepCopy(object), locationID);
  }
}

}  // namespace world
