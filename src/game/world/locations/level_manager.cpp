#include "game/world/locations/level_manager.h"

#include "engine/base/fields.h"
#include "game/world/locations/location_data.h"

namespace world {

ENGINE_REGISTER(LevelManager);

void LevelManager::Describe(engine::Fields<LevelManager>& fields) {
  fields.Required("locationData", &LevelManager::locationData);
  fields.Optional("postEffects", &LevelManager::postEffects);
}

int LevelManager::LevelID() {
  const engine::Ref<LevelManager> level = Instance();
  return level ? level->locationData->LocationID() : -1;
}

void LevelManager::SetEnablePostEffect(bool value) {
  if (const engine::Ref<engine::Node> effects = Instance()->postEffects) effects->SetActive(value);
}

}  // namespace world
