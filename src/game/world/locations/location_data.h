#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"
#include "game/core/inventory/slot.h"
#include "game/core/save/location_object.h"

namespace world {

/// One place of the world. Not built yet: all but what the save needs.
class LocationData : public engine::Asset {
 public:
  static void Describe(engine::Fields<LocationData>& fields);

  int LocationID() const { return locationID; }
  const std::string& SceneName() const { return sceneName; }

  /// Where the player arrives when no exit led here.
  engine::Vector3 StartPosition() const { return startPosition; }
  engine::Vector3 StartRotation() const { return startRotation; }  ///< Euler angles.

  /// How far below the middle of the loading screen's map it lies.
  float MapOffsetYLoading() const { return mapOffsetYLoading; }

  /// The records of the scene's objects before the first visit.
  const std::vector<core::LocationObject>& ObjectsOnScene() const { return objectsOnScene; }

  /// Whether the save holds no object of this location.
  bool IsFirstEnter() const;

  /// The saved objects; followed by the authored ones while none but characters are saved.
  std::vector<core::LocationObject> GetObjectsLocation() const;

  int GetItemCountOnContainer(int) const { return 0; }
  int GetItemCountOnContainer(core::ItemType) const { return 0; }
  core::ChangeResult RemoveItemCountOnContainer(int, int) { return {}; }

 private:
  int locationID = 0;
  std::string sceneName;
  std::vector<core::LocationObject> objectsOnScene;
  engine::Vector3 startPosition;
  engine::Vector3 startRotation;
  float mapOffsetYLoading = 0;
};

}  // namespace world
