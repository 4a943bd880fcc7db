#include "game/world/locations/location_manager.h"

#include "engine/base/fields.h"
#include "engine/scene/world.h"
#include "game/world/content/bundles_manager.h"
#include "game/world/locations/location_data.h"

namespace world {

ENGINE_REGISTER(LocationManager);

void LocationManager::Describe(engine::Fields<LocationManager>& fields) {
  fields.Required("allLocation", &LocationManager::allLocation);
  fields.Required("startLocation", &LocationManager::startLocation);
}

engine::Ref<LocationData> LocationManager::GetLocationByID(int id) {
  for (const engine::Ref<LocationData>& location : AllLocation()) {
    if (location->LocationID() == id) return location;
  }
  return {};
}

bool LocationManager::IsStartScene() {
  return engine::World::Current().SceneName() == "MainMenuScene";
}

void LocationManager::LoadLoadingScene() { BundlesManager::LoadContentSceneAsync("LoadingScene"); }

void LocationManager::LoadCustomizationScene() {
  BundlesManager::LoadContentSceneAsync("CustomizationScene");
}

}  // namespace world
