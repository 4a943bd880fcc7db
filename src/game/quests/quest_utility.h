#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/objects/object.h"
#include "game/core/save/location_object.h"

namespace engine {
class Node;
}

namespace core {
class Item;
class NPCData;
class ObjectData;
}  // namespace core

namespace objects {
class InteractiveObject;
}

namespace world {
class LocationData;
}

namespace quests {

class BuildInteractiveObject;
class GlobalInteractiveObject;
class ItemInteractiveObject;
class Quest;

/// What quests do with the quest log's fields, and where in the world their targets are.
class QuestUtility {
 public:
  static bool IsTracking(std::string_view nameQuest);
  /// Makes this quest the only tracked one among those that run, and marks it seen.
  static void SetTracking(const std::string& nameQuest);
  /// Lets this quest be tracked, or not, and marks it seen; the others stay as they are.
  static void SetTracking(const std::string& nameQuest, bool value);
  /// Makes these quests the tracked ones among those that run, and marks them seen.
  static void SetTracking(const std::vector<engine::Ref<Quest>>& nameQuests);

  /// The kind of the saved object with that global id in that location, if there is one.
  static engine::Ref<core::ObjectData> ObjectDataByGlobalID(int locationID,
                                                            std::string_view globalID);
  /// The first saved object of that kind in that location.
  static std::optional<core::LocationObject> GetBuildInteractiveGameObjectByID(int locationID,
                                                                               int buildID);

  static ItemInteractiveObject GetInteractiveGameObject(engine::Ref<core::Item> item,
                                                        bool findOnTraiders, bool findOnContainer);
  static GlobalInteractiveObject GetBuildInteractiveGameObjectByGlobalID(int locationID,
                                                                         std::string globalID);
  /// By the kind's key of the table "Builds".
  static BuildInteractiveObject GetBuildInteractiveGameObjectByKeyName(std::string buildKeyName);
  /// By the kind's id.
  static BuildInteractiveObject GetBuildInteractiveGameObjectByID(int id);

  /// The exit of the loaded scene by which the player's saved location leads towards that one:
  /// the first whose way gets there, else the last that there is. Empty when the location has no
  /// exits, or the scene lacks that one.
  static engine::Ref<engine::Node> GetNextLocationPath(int needLocationID);
  /// The same, from another location.
  static engine::Ref<engine::Node> GetNextLocationPath(int currentLocationID, int needLocationID);
};

/// Finds what a stage sends the player to: the loaded location first, and otherwise the way to
/// the location that has it. A location is never entered twice in one search, so a loop of
/// locations ends.
class FindInteractiveObject {
 public:
  FindInteractiveObject() = default;
  FindInteractiveObject(const FindInteractiveObject&) = default;
  FindInteractiveObject(FindInteractiveObject&&) = default;
  FindInteractiveObject& operator=(const FindInteractiveObject&) = default;
  FindInteractiveObject& operator=(FindInteractiveObject&&) = default;
  virtual ~FindInteractiveObject() = default;

  /// A build key name, or a character's key name.
  const std::string& KeyObject() const { return keyObject; }
  /// The wanted object in the loaded location, once one has been found.
  engine::Ref<objects::InteractiveObject> InteractiveObject() const { return interactiveObject; }
  /// The location that has it, once found.
  engine::Ref<world::LocationData> Location() const { return location; }

  /// Whether it stands in the loaded location.
  bool IsCurrentLocation() const;
  /// Whether the wanted thing no longer exists.
  virtual bool InteractiveObjectIsNull() const { return !interactiveObject; }
  /// Where the marker and the tracker aim: the object, the door of its room, the room the player
  /// has to leave first, or the exit towards its location. Searches the scene again each time.
  engine::Ref<engine::Node> GetTarget();

  /// The two searches, which a stage may repeat: of the locations,
  virtual void FindLocation() {}
  /// and of the loaded scene.
  virtual void OnFindInteractiveObject() {}

 protected:
  explicit FindInteractiveObject(std::string keyObject) : keyObject(std::move(keyObject)) {}

  /// The live objects, nearest to the player first; equals keep their order.
  static std::vector<engine::Ref<objects::InteractiveObject>> SortedByDistance();
  /// Walks the locations from the player's saved one until `passes` holds, leaving `location`
  /// at the one that does, or empty.
  void SearchLocations(const std::function<bool(const world::LocationData&)>& passes);
  /// The loaded level, once an object is known there.
  void TakeLoadedLevel();
  /// The first search of a finder, from its constructor: the loaded scene, and else the locations.
  void BeginSearch();

  engine::Ref<world::LocationData> location;
  std::string keyObject;
  engine::Ref<objects::InteractiveObject> interactiveObject;
  /// The exit towards `location`. It goes with its scene, and is then looked for again.
  engine::Ref<engine::Node> target;
};

/// One world object, by its location and global id. Its saved record is read from the save.
class GlobalInteractiveObject : public FindInteractiveObject {
 public:
  GlobalInteractiveObject(int locationID, std::string globalID);

  const std::string& GlobalID() const { return globalID; }
  /// Whether its saved record is gone.
  bool InteractiveObjectIsNull() const override { return !GetLocationObject(); }
  std::optional<core::LocationObject> GetLocationObject() const;
  /// Looks for it in the loaded location, until it is found.
  void OnFindInteractiveObject() override;

 private:
  std::string globalID;
};

/// A place to get an item: something that holds it, makes it, sells it or pays it.
class ItemInteractiveObject : public FindInteractiveObject {
 public:
  ItemInteractiveObject(engine::Ref<core::Item> item, bool findOnTraiders, bool findOnContainer);

  engine::Ref<core::Item> Item() const { return item; }
  /// Whether traders count. Once nothing else has been found anywhere, they do.
  bool FindOnTraiders() const { return findOnTraiders; }

  void FindLocation() override;
  void OnFindInteractiveObject() override;

 private:
  engine::Ref<core::Item> item;
  bool findOnTraiders;
  bool findOnContainer;  ///< Whether storages and stocks count.
};

/// The order board that offers an order of this character.
class RandomQuestInteractiveObject : public FindInteractiveObject {
 public:
  explicit RandomQuestInteractiveObject(engine::Ref<core::NPCData> npc);

  void FindLocation() override;
  void OnFindInteractiveObject() override;

 private:
  engine::Ref<core::NPCData> npc;
};

/// A building of a kind, by the kind's build key name. Of several, the farthest.
class BuildInteractiveObject : public FindInteractiveObject {
 public:
  explicit BuildInteractiveObject(std::string buildName);

  /// Whether its location holds no saved object of the kind: no site, and no building.
  bool InteractiveObjectIsNull() const override;
  void FindLocation() override;
  void OnFindInteractiveObject() override;
};

/// A character, by key name. Of several, the farthest.
class NPCInteractiveObject : public FindInteractiveObject {
 public:
  explicit NPCInteractiveObject(std::string name);

  /// Whether its location holds no saved character of that name.
  bool InteractiveObjectIsNull() const override;
  void FindLocation() override;
  void OnFindInteractiveObject() override;
};

}  // namespace quests
