#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/values/math.h"
#include "game/core/inventory/slot.h"
#include "game/core/save/location_object.h"

namespace engine {
class Sprite;
}

namespace core {
class ObjectData;
}

namespace world {

class LocationData;

/// Where the player arrives in `nextLocation`, coming from the location that lists this.
struct LocationTransitions {
  static void Describe(engine::Fields<LocationTransitions>& fields);

  engine::Ref<LocationData> nextLocation;
  engine::Vector3 position;
  engine::Vector3 rotatoin;  ///< Euler angles.
};

/// One place of the world. It answers for the place's saved state too, whether it is loaded or not.
class LocationData : public engine::Asset {
 public:
  static void Describe(engine::Fields<LocationData>& fields);

  int LocationID() const { return locationID; }
  const std::string& SceneName() const { return sceneName; }
  /// A key of the table "Locations".
  const std::string& SceneDisplayName() const { return sceneDisplayName; }
  engine::Ref<engine::Sprite> Icon() const { return icon; }
  /// Whether a new game begins here.
  bool ResetTime() const { return resetTime; }
  bool IsCurrentActiveScene() const;

  // Arriving

  /// Where the player arrives when no exit led here.
  engine::Vector3 StartPosition() const { return startPosition; }
  engine::Vector3 StartRotation() const { return startRotation; }  ///< Euler angles.
  const std::vector<LocationTransitions>& Transitions() const { return transitions; }
  /// The entry for that location, if there is one.
  std::optional<LocationTransitions> GetPosition(const LocationData& nextLocation) const;

  // On the world map

  engine::Vector2 MapOffset() const { return mapOffset; }
  float MapRotateY() const { return mapRotateY; }
  float MapSize() const { return mapSize; }
  /// How far below the middle of the loading screen's map it lies.
  float MapOffsetYLoading() const { return mapOffsetYLoading; }

  // As it is authored

  /// The kinds that are found or can be built here.
  const std::vector<engine::Ref<core::ObjectData>>& ObjectsOnLocation() const {
    return objectsOnLocation;
  }
  /// The records before the first visit. The content compiler makes them from the scene.
  const std::vector<core::LocationObject>& ObjectsOnScene() const { return objectsOnScene; }
  const std::vector<core::NPCObject>& NpcOnScene() const { return npcOnScene; }
  void UpdateObjectsOnLocations(std::vector<core::LocationObject> objects,
                                std::vector<core::NPCObject> npcObjects);

  // As it is saved

  /// Whether the save holds no object of this location.
  bool IsFirstEnter() const;
  /// Puts all authored records into the save at once. With only some of them there, the location
  /// would count as entered, and lose the others.
  void SaveAuthoredRecords() const;
  /// Whether it holds one that is no character.
  bool IsPlayerEnterLocation() const;

  /// The saved objects; followed by the authored ones until the player has been here.
  std::vector<core::LocationObject> GetObjectsLocation() const;
  /// The saved characters; after the authored ones while no object is saved.
  std::vector<core::NPCObject> GetNPCObjects() const;
  std::optional<core::LocationObject> GetObjectLocationByGlobalID(std::string_view globalID) const;
  std::optional<core::LocationObject> GetObjectLocationByBuildID(int buildID) const;

  // What can be had here

  bool IsContainsItem(engine::Ref<core::Item> item, bool findOnTraiders,
                      bool findOnContainer) const;
  /// Whether a board has an order of that character.
  bool IsContainsNPCOrderItem(std::string_view conversantKeyName) const;
  bool IsContainsBuild(std::string_view nameBuildKey) const;
  bool IsContainsNPC(std::string_view name) const;

  // Its containers

  int GetItemCountOnContainer(int itemID) const;
  int GetItemCountOnContainer(core::ItemType itemType) const;
  /// Takes up to `count`: from the live containers if it is loaded, and else from the saved ones.
  core::ChangeResult RemoveItemCountOnContainer(int itemID, int count) const;

 private:
  bool HasKindWith(engine::Ref<core::Item> item, bool findOnTraiders, bool findOnContainer) const;
  int CountInContainers(const std::function<bool(const core::FastItem&)>& isWanted) const;
  int TakeFromSavedContainers(int itemID, int count) const;

  int locationID = 0;
  std::string sceneDisplayName;
  std::string sceneName;
  engine::Ref<engine::Sprite> icon;
  std::vector<LocationTransitions> transitions;
  std::vector<engine::Ref<core::ObjectData>> objectsOnLocation;
  std::vector<engine::Ref<core::ObjectData>> traidersOnLocation;
  bool isRandomQuestObjectOnLocation = false;  ///< It has an order board, which pays money.
  std::vector<core::LocationObject> objectsOnScene;
  std::vector<core::NPCObject> npcOnScene;
  engine::Vector2 mapOffset;
  float mapRotateY = 0;
  float mapSize = 1;
  float mapOffsetYLoading = 0;
  engine::Vector3 startPosition;
  engine::Vector3 startRotation;
  bool resetTime = false;
};

}  // namespace world
