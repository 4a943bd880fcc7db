#include "game/world/locations/location_data.h"

#include "engine/base/fields.h"
#include "game/core/save/data.h"
#include "game/core/save/save_manager.h"

namespace world {

ENGINE_REGISTER(LocationData);

void LocationData::Describe(engine::Fields<LocationData>& fields) {
  fields.Required("locationID", &LocationData::locationID);
  fields.Required("sceneName", &LocationData::sceneName);
  fields.Optional("objectsOnScene", &LocationData::objectsOnScene);
  fields.Optional("startPosition", &LocationData::startPosition);
  fields.Optional("startRotation", &LocationData::startRotation);
  fields.Optional("mapOffsetYLoading", &LocationData::mapOffsetYLoading);
}

bool LocationData::IsFirstEnter() const {
  return core::SaveManager::GetData().Locations().ViewObjects(locationID).empty();
}

std::vector<core::LocationObject> LocationData::GetObjectsLocation() const {
  auto objects = core::SaveManager::GetData().Locations().GetObjects(locationID);
  const bool hasOnlyCharacters = std::ranges::all_of(
      objects, [](const auto& object) { return object.TypeObject == core::TypeObject::NPC; });
  if (hasOnlyCharacters)
    objects.insert(objects.end(), objectsOnScene.begin(), objectsOnScene.end());
  return objects;
}

}  // namespace world
