/*
 * Tracks quests through fields of the quest log and finds where in the world a quest's target is.
 * A finder scans the live objects of the loaded scene and, failing that, may walk the graph of
 * locations from the one saved for the player. The results are shared state: the object found, its
 * location and its key name. `GetTarget` turns them into a node to aim at, either in this scene or
 * at an exit chosen by `GetNextLocationPath`.
 */
#include "game/quests/quest_utility.h"

#include <algorithm>
#include <set>

#include "engine/base/log.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/node.h"
#include "game/characters/npc.h"
#include "game/core/catalogue/all_object_data.h"
#include "game/core/catalogue/npc_data.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/inventory/inventory.h"
#include "game/core/inventory/slot.h"
#include "game/core/items/item.h"
#include "game/core/items/item_manager.h"
#include "game/core/save/data.h"
#include "game/objects/crafting/trader_object.h"
#include "game/objects/interactive_game_object.h"
#include "game/objects/interactive_object.h"
#include "game/objects/orders/mail_box.h"
#include "game/objects/orders/random_quest_object.h"
#include "game/objects/rooms/inside_room.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"
#include "game/quests/quest.h"
#include "game/session/save_manager.h"
#include "game/world/locations/level_manager.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/location_manager.h"
#include "game/world/locations/scene_transition.h"

namespace quests {

namespace {

using engine::Ref;
using world::LocationData;

constexpr engine::QuestState kRunning =
    engine::QuestState::Active | engine::QuestState::ReturnToNPC;

Ref<LocationData> LocationByID(int id) {
  return world::LocationManager::Instance() ? world::LocationManager::GetLocationByID(id) : nullptr;
}

/// Where the save has the player.
Ref<LocationData> PlayerLocation() {
  if (!session::SaveManager::IsInitialized()) return nullptr;
  return LocationByID(session::SaveManager::GetData().Player().LocationID());
}

Ref<core::ObjectData> KindByID(int id) {
  const Ref<core::AllObjectData> kinds = core::ItemManager::GetAllObjectData();
  return kinds ? kinds->GetDataByID(id) : nullptr;
}

/// The locations already entered by one search.
using Visited = std::set<const LocationData*>;

/// Whether a way from `here` leads to a location that passes, entering none twice. `found` is
/// left at each location tried, so after a success it is the one that passed.
bool SearchFrom(const LocationData& here, Visited& visited,
                const std::function<bool(const LocationData&)>& passes, Ref<LocationData>& found) {
  // Depth first, marking a location before it is tested. With ways 1 to 2, 2 to 1 and 2 to 3, a
  // search from 1, already marked, tries 2, skips 1 and tries 3. After a failure `found` still
  // holds the last location tried, so the caller must not use it then.
  for (const world::LocationTransitions& transition : here.Transitions()) {
    const Ref<LocationData> next = transition.nextLocation;
    if (!next || !visited.insert(next.Get()).second) continue;
    found = next;
    if (passes(*next) || SearchFrom(*next, visited, passes, found)) return true;
  }
  return false;
}

void UnmarkTracked(engine::QuestLog& log) {
  for (const std::string& name : log.Names(kRunning)) {
    // Running quests that are not tracked are left untouched, and quests in other states are not
    // listed, so their fields stay as they are.
    if (!log.IsTrackingEnabled(name)) continue;
    log.SetField(name, "Trackable", false);
    log.SetField(name, "Track", false);
  }
}

void MarkTracked(engine::QuestLog& log, const std::string& nameQuest) {
  log.SetField(nameQuest, "Trackable", true);
  log.SetField(nameQuest, "Track", true);
  log.SetField(nameQuest, "Check", true);
}

bool HoldsOne(const objects::InteractiveInventoryObject& object, const Ref<core::Item>& item) {
  const Ref<core::Slot> slot = object.GetInventory().GetSlot(item);
  return slot && slot->Count() >= 1;
}

}  // namespace

// Tracking

bool QuestUtility::IsTracking(std::string_view nameQuest) {
  return engine::GetQuestLog().Field(nameQuest, "Track").AsBool();
}

void QuestUtility::SetTracking(const std::string& nameQuest) {
  engine::QuestLog& log = engine::GetQuestLog();
  // Clearing comes first: this quest may itself be running and tracked, and the reverse order
  // would wipe the marks just set.
  UnmarkTracked(log);
  MarkTracked(log, nameQuest);
}

void QuestUtility::SetTracking(const std::string& nameQuest, bool value) {
  engine::QuestLog& log = engine::GetQuestLog();
  log.SetField(nameQuest, "Trackable", value);
  log.SetField(nameQuest, "Track", value);
  log.SetField(nameQuest, "Check", true);
}

void QuestUtility::SetTracking(const std::vector<Ref<Quest>>& nameQuests) {
  engine::QuestLog& log = engine::GetQuestLog();
  // Done once, before the loop; clearing for each quest would leave only the last running one
  // tracked. An empty list just untracks the running quests.
  UnmarkTracked(log);
  for (const Ref<Quest>& quest : nameQuests) {
    if (quest) MarkTracked(log, quest->Name());
  }
}

// Saved objects

Ref<core::ObjectData> QuestUtility::ObjectDataByGlobalID(int locationID,
                                                         std::string_view globalID) {
  const Ref<LocationData> location = LocationByID(locationID);
  const std::optional<core::LocationObject> record =
      location ? location->GetObjectLocationByGlobalID(globalID) : std::nullopt;
  return record ? KindByID(record->ObjectID) : nullptr;
}

std::optional<core::LocationObject> QuestUtility::GetBuildInteractiveGameObjectByID(int locationID,
                                                                                    int buildID) {
  const Ref<LocationData> location = LocationByID(locationID);
  return location ? location->GetObjectLocationByBuildID(buildID) : std::nullopt;
}

ItemInteractiveObject QuestUtility::GetInteractiveGameObject(Ref<core::Item> item,
                                                             bool findOnTraiders,
                                                             bool findOnContainer) {
  return {item, findOnTraiders, findOnContainer};
}

GlobalInteractiveObject QuestUtility::GetBuildInteractiveGameObjectByGlobalID(
    int locationID, std::string globalID) {
  return {locationID, std::move(globalID)};
}

BuildInteractiveObject QuestUtility::GetBuildInteractiveGameObjectByKeyName(
    std::string buildKeyName) {
  return BuildInteractiveObject(std::move(buildKeyName));
}

BuildInteractiveObject QuestUtility::GetBuildInteractiveGameObjectByID(int id) {
  const Ref<core::ObjectData> kind = KindByID(id);
  return BuildInteractiveObject(kind ? kind->NameKeyBuild() : "");
}

// The way between locations

Ref<engine::Node> QuestUtility::GetNextLocationPath(int needLocationID) {
  const Ref<LocationData> home = PlayerLocation();
  return home ? GetNextLocationPath(home->LocationID(), needLocationID) : nullptr;
}

Ref<engine::Node> QuestUtility::GetNextLocationPath(int currentLocationID, int needLocationID) {
  const Ref<LocationData> start = LocationByID(currentLocationID);
  if (!start) return nullptr;
  const auto isNeeded = [&](const LocationData& location) {
    return location.LocationID() == needLocationID;
  };
  // One set serves all the exits. A location entered through an earlier exit did not lead to the
  // goal, or that exit would have been returned, so it need not be searched again.
  Visited visited{start.Get()};
  Ref<engine::Node> exit;
  for (const world::LocationTransitions& transition : start->Transitions()) {
    const Ref<LocationData> next = transition.nextLocation;
    if (!next) continue;
    // Taken before the tests, since the last exit looked at is also the fallback. Say exits lead
    // from 1 to 2 and 3, and only 3 leads on to 5. For 5, the exit to 2 is replaced by the exit to
    // 3, which is returned; for an unreachable 9, the loop runs out and the exit to 3 is returned
    // as well.
    exit = world::SceneTransition::GetTransform(next->LocationID());
    if (isNeeded(*next)) return exit;
    if (!visited.insert(next.Get()).second) continue;
    Ref<LocationData> reached;
    if (SearchFrom(*next, visited, isNeeded, reached)) return exit;
  }
  return exit;
}

// Every finder

bool FindInteractiveObject::IsCurrentLocation() const {
  return world::LevelManager::Instance() && location &&
         world::LevelManager::LevelID() == location->LocationID();
}

std::vector<Ref<objects::InteractiveObject>> FindInteractiveObject::SortedByDistance() {
  const Ref<player::PlayerController> player = player::PlayerManager::GetPlayerController();
  const engine::Vector3 from = player ? player->GetNode().Position() : engine::Vector3();
  std::vector<Ref<objects::InteractiveObject>> sorted;
  for (const Ref<objects::InteractiveObject>& object : objects::InteractiveObject::All()) {
    // Empty entries have to go before the sort, because its projection reads the node of each
    // object.
    if (object) sorted.push_back(object);
  }
  std::ranges::stable_sort(sorted, {}, [&](const Ref<objects::InteractiveObject>& object) {
    return glm::distance(object->GetNode().Position(), from);
  });
  return sorted;
}

void FindInteractiveObject::SearchLocations(
    const std::function<bool(const LocationData&)>& passes) {
  location = PlayerLocation();
  if (!location || passes(*location)) return;
  Visited visited{location.Get()};
  // A failed walk leaves `location` at the last one tried, which does not pass, so it has to be
  // cleared.
  if (!SearchFrom(*location, visited, passes, location)) location = nullptr;
}

void FindInteractiveObject::TakeLoadedLevel() { location = world::LevelManager::CurrentLevel(); }

// To be called from the constructor of the concrete finder: virtual calls made during construction
// reach the class being constructed, so from the base constructor they would land in the empty
// base versions.
void FindInteractiveObject::BeginSearch() {
  OnFindInteractiveObject();
  if (interactiveObject) {
    TakeLoadedLevel();
  } else {
    FindLocation();
  }
}

// The answer changes as the player moves. With the object in room B and the player in room A, it
// is the node of A; once the player is outdoors, the door of B; inside B, the object itself.
Ref<engine::Node> FindInteractiveObject::GetTarget() {
  if (!location) FindLocation();
  OnFindInteractiveObject();
  const Ref<objects::InsideRoom> room = objects::InsideRoom::GetPlayerRoom();
  const Ref<engine::Node> playerRoom = room ? &room->GetNode() : nullptr;
  if (interactiveObject) {
    const Ref<engine::Node> itself = &interactiveObject->GetNode();
    const Ref<objects::InsideRoom> itsRoom = interactiveObject->GetInsideRoom();
    if (!interactiveObject->InRoom() || !itsRoom) return playerRoom ? playerRoom : itself;
    // Must come before the `playerRoom` test, which would otherwise send a player who is already
    // in the right room to the room instead of the object.
    if (itsRoom->PlayerInRoom()) return itself;
    if (playerRoom) return playerRoom;
    // From outdoors, the way in is the room's door.
    const Ref<objects::InteractiveDoor> door = itsRoom->GetDoor();
    return door ? Ref<engine::Node>(&door->GetNode()) : nullptr;
  }
  // An exit of a scene that has gone reads as empty, so a new scene is searched again.
  if (!target && location) target = QuestUtility::GetNextLocationPath(location->LocationID());
  return playerRoom ? playerRoom : target;
}

// One object by its global id

GlobalInteractiveObject::GlobalInteractiveObject(int locationID, std::string globalID)
    : globalID(std::move(globalID)) {
  // The location is fixed here. This finder does not override `FindLocation`, so an id that
  // resolves to nothing leaves it empty, and later scans return at once.
  location = LocationByID(locationID);
  if (IsCurrentLocation()) {
    OnFindInteractiveObject();
    return;
  }
  // Away from the loaded level there is no live object to ask, so the key name comes from the kind
  // in the saved record. An id of -1 ends the lookup quietly, while one without a kind is logged.
  const std::optional<core::LocationObject> record = GetLocationObject();
  if (!record || record->ObjectID == -1) return;
  const Ref<core::ObjectData> kind = KindByID(record->ObjectID);
  if (!kind) {
    engine::LogError("{} DONT FOUND", record->ObjectID);
    return;
  }
  keyObject = kind->NameKeyBuild();
}

std::optional<core::LocationObject> GlobalInteractiveObject::GetLocationObject() const {
  return location ? location->GetObjectLocationByGlobalID(globalID) : std::nullopt;
}

void GlobalInteractiveObject::OnFindInteractiveObject() {
  // A global id names one object, so once found it is kept, while the other finders scan again on
  // each call.
  if (!IsCurrentLocation() || interactiveObject) return;
  for (const Ref<objects::InteractiveObject>& object : objects::InteractiveObject::All()) {
    if (!object || object->GlobalID() != globalID) continue;
    interactiveObject = object;
    keyObject = object->BuildName();
    return;
  }
}

// A source of an item

ItemInteractiveObject::ItemInteractiveObject(Ref<core::Item> item, bool findOnTraiders,
                                             bool findOnContainer)
    : item(item), findOnTraiders(findOnTraiders), findOnContainer(findOnContainer) {
  // Suppose traders are excluded and only a trader in another location has the item. The scan's
  // own `FindLocation` fails and lifts the exclusion, and the next one, in `BeginSearch`, can then
  // find that location.
  BeginSearch();
  // A failed search of the locations lets traders count, so the next ones do.
  if (!interactiveObject && !location) FindLocation();
}

void ItemInteractiveObject::FindLocation() {
  if (!item) {
    location = nullptr;
    return;
  }
  SearchLocations([&](const LocationData& here) {
    return here.IsContainsItem(item, findOnTraiders, findOnContainer);
  });
  // The change lasts as long as the finder does, so later scans of the scene accept traders too.
  if (!location) findOnTraiders = true;
}

void ItemInteractiveObject::OnFindInteractiveObject() {
  if (!item) return;
  const int itemID = item->ID();
  for (const Ref<objects::InteractiveObject>& object : SortedByDistance()) {
    // A character who pays the item for a quest is a way of last resort: any other source that
    // comes later ends the search.
    if (const Ref<characters::NPC> character = object.As<characters::NPC>()) {
      const Ref<core::NPCData> data = character->Data();
      // Of several such characters, the last one reached, and so the farthest, remains when no
      // other source turns up.
      if (data && data->GetQuestByItemIDReward(itemID)) interactiveObject = character;
      continue;
    }
    if (const Ref<objects::MailBox> mailBox = object.As<objects::MailBox>()) {
      if (!mailBox->IsContainsItemOnLetters(item)) continue;
      interactiveObject = object;
      break;
    }
    if (const Ref<objects::RandomQuestObject> board = object.As<objects::RandomQuestObject>()) {
      const Ref<core::Item> gold = board->RewardGold();
      if (!gold || gold->ID() != itemID) continue;
      interactiveObject = object;
      break;
    }
    bool isCandidate = false;
    // Tried before the inventory type because it can serve as one too, as the call of `HoldsOne`
    // shows. The other order would bypass the storage rule and the recipes.
    if (const Ref<objects::InteractiveGameObject> thing =
            object.As<objects::InteractiveGameObject>()) {
      const Ref<core::ObjectData> kind = thing->Data();
      // Has to precede `HoldsOne`, so that a storage is refused even when it holds the item.
      if (kind && kind->IsStorageOrStock() && !findOnContainer) continue;
      // The item may be in stock or merely craftable: an object holding none of item 7 still
      // counts if its kind has a recipe for 7.
      isCandidate = HoldsOne(*thing, item) || (kind && kind->GetRecipe(itemID));
    } else if (const Ref<objects::InteractiveInventoryObject> holder =
                   object.As<objects::InteractiveInventoryObject>()) {
      isCandidate = HoldsOne(*holder, item);
    }
    if (!isCandidate) continue;
    // A refused trader does not end the loop, so a source farther away that is no trader can still
    // be chosen.
    if (!findOnTraiders && object.As<objects::TraderObject>()) continue;
    interactiveObject = object;
    break;
  }
  if (interactiveObject) {
    TakeLoadedLevel();
    keyObject = interactiveObject->BuildName();
    return;
  }
  location = nullptr;
  FindLocation();
}

// An order board

RandomQuestInteractiveObject::RandomQuestInteractiveObject(Ref<core::NPCData> npc) : npc(npc) {
  BeginSearch();
  if (!interactiveObject && !location) FindLocation();
}

void RandomQuestInteractiveObject::FindLocation() {
  const std::string name = npc ? npc->ConversantKeyName() : "";
  SearchLocations([&](const LocationData& here) { return here.IsContainsNPCOrderItem(name); });
}

void RandomQuestInteractiveObject::OnFindInteractiveObject() {
  const std::string name = npc ? npc->ConversantKeyName() : "";
  for (const Ref<objects::InteractiveObject>& object : SortedByDistance()) {
    const Ref<objects::RandomQuestObject> board = object.As<objects::RandomQuestObject>();
    if (!board || !board->IsContainsNPCOrder(name)) continue;
    interactiveObject = object;
    break;
  }
  if (interactiveObject) {
    TakeLoadedLevel();
    keyObject = interactiveObject->BuildName();
    return;
  }
  location = nullptr;
  FindLocation();
}

// A building of a kind

BuildInteractiveObject::BuildInteractiveObject(std::string buildName)
    : FindInteractiveObject(std::move(buildName)) {
  BeginSearch();
}

bool BuildInteractiveObject::InteractiveObjectIsNull() const {
  if (!location) return true;
  // Saved records carry the id of a kind, not its key, so the key is resolved first, and a key
  // without a kind counts as gone. With kind id 12 and records of kinds 4 and 12, the result is
  // false.
  const Ref<core::AllObjectData> kinds = core::ItemManager::GetAllObjectData();
  const Ref<core::ObjectData> kind = kinds ? kinds->GetDataByNameKey(keyObject) : nullptr;
  if (!kind) return true;
  return std::ranges::none_of(location->GetObjectsLocation(), [&](const core::LocationObject& r) {
    return r.ObjectID == kind->ID();
  });
}

void BuildInteractiveObject::FindLocation() {
  SearchLocations([&](const LocationData& here) { return here.IsContainsBuild(keyObject); });
}

// Has no fallback of its own: when the scan finds nothing, `location` stays as it was, and
// searching the locations is left to `BeginSearch` and `GetTarget`.
void BuildInteractiveObject::OnFindInteractiveObject() {
  // Every match replaces the one before, so the farthest is kept.
  for (const Ref<objects::InteractiveObject>& object : SortedByDistance()) {
    if (!object->IsCanInteract()) continue;
    const Ref<objects::InteractiveGameObject> thing = object.As<objects::InteractiveGameObject>();
    if (thing && thing->Data() && thing->Data()->NameKeyBuild() == keyObject) {
      interactiveObject = object;
    }
  }
  if (interactiveObject) TakeLoadedLevel();
}

// A character

NPCInteractiveObject::NPCInteractiveObject(std::string name)
    : FindInteractiveObject(std::move(name)) {
  BeginSearch();
}

bool NPCInteractiveObject::InteractiveObjectIsNull() const {
  return !location || !location->IsContainsNPC(keyObject);
}

void NPCInteractiveObject::FindLocation() {
  SearchLocations([&](const LocationData& here) { return here.IsContainsNPC(keyObject); });
}

void NPCInteractiveObject::OnFindInteractiveObject() {
  // Every match replaces the one before, so the farthest is kept.
  for (const Ref<objects::InteractiveObject>& object : SortedByDistance()) {
    const Ref<characters::NPC> character = object.As<characters::NPC>();
    if (character && character->IsCanInteract() && character->ConversantName() == keyObject) {
      interactiveObject = object;
    }
  }
  if (interactiveObject) {
    TakeLoadedLevel();
    return;
  }
  // Unlike the search for a building, a scan that leaves no object drops the known location and
  // walks the locations again, so the finder can follow a character who is now listed in another
  // one.
  location = nullptr;
  FindLocation();
}

}  // namespace quests
