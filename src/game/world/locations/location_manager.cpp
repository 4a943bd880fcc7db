/*
 * Looks up locations and takes the player from one scene to another. Both shorter ways of leaving
 * end in the LoadScene overload that takes a pose, which writes the destination into the save,
 * moves the followers, saves, and then asks for the loading scene. That request carries no
 * destination, so the save is the only place where this code leaves it.
 */
#include "game/world/locations/location_manager.h"

#include <set>

#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/scene/world.h"
#include "game/characters/npc.h"
#include "game/core/save/data.h"
#include "game/online/content/bundles_manager.h"
#include "game/session/save_manager.h"
#include "game/world/locations/level_manager.h"
#include "game/world/locations/location_data.h"

namespace world {

ENGINE_REGISTER(LocationManager);

void LocationManager::Describe(engine::Fields<LocationManager>& fields) {
  fields.Required("allLocation", &LocationManager::allLocation);
  fields.Required("startLocation", &LocationManager::startLocation);
}

void LocationManager::Validate(engine::Problems& problems) const {
  std::set<int> ids;
  for (const engine::Ref<LocationData>& location : allLocation) {
    // The second of the pair is false for an id already seen, so of two locations that share an id
    // the later one is reported. GetLocationByID would never return that one.
    if (ids.insert(location->LocationID()).second) continue;
    problems.push_back(location->Name() + " has the id of another location");
  }
}

engine::Ref<LocationData> LocationManager::GetLocationByID(int id) {
  for (const engine::Ref<LocationData>& location : AllLocation()) {
    if (location->LocationID() == id) return location;
  }
  // An unknown id gives an empty reference, which callers have to test for.
  return {};
}

bool LocationManager::IsStartScene() {
  return engine::World::Current().SceneName() == "MainMenuScene";
}

void LocationManager::LoadLoadingScene() {
  online::BundlesManager::LoadContentSceneAsync("LoadingScene");
}

void LocationManager::LoadCustomizationScene() {
  online::BundlesManager::LoadContentSceneAsync("CustomizationScene");
}

void LocationManager::LoadScene(engine::Ref<LocationData> location, engine::Vector3 position,
                                engine::Vector3 rotation) {
  core::save::Player& player = session::SaveManager::GetData().Player();
  player.SetLocationID(location->LocationID());
  player.SetPosition(position);
  player.SetRotation(rotation);
  // This reads the destination back out of the save, so it has to come after the three setters
  // above.
  MoveNPCWithPlayer();
  session::SaveManager::Save(false, true);
  LoadLoadingScene();
}

void LocationManager::LoadScene(engine::Ref<LocationData> location) {
  const engine::Ref<LocationData> here = LevelManager::CurrentLevel();
  // With no current level, or no pose listed for the destination, the player arrives at the
  // location's own start.
  if (const auto arrival = here ? here->GetPosition(*location) : std::nullopt) {
    LoadScene(location, arrival->position, arrival->rotatoin);
  } else {
    LoadSceneDebug(location);
  }
}

void LocationManager::LoadSceneDebug(engine::Ref<LocationData> location) {
  LoadScene(location, location->StartPosition(), location->StartRotation());
}

void LocationManager::MoveNPCWithPlayer() {
  const core::save::Player& player = session::SaveManager::GetData().Player();
  for (const auto& npc : objects::InteractiveObject::AllOf<characters::NPC>()) {
    if (!npc->FollowToPlayer() && !npc->SitOnPlayer()) continue;
    // The offset is drawn anew for each character, so that followers don't all stand on one spot.
    // With the player at (10, 0, 5), x falls between 9 and 11, z between 4 and 6, and y stays 0.
    npc->MoveTo(player.LocationID(), player.Position() + GetRandomOffset(), player.Rotation());
  }
}

engine::Vector3 LocationManager::GetRandomOffset() {
  return {engine::RandomRange(-1.0f, 1.0f), 0, engine::RandomRange(-1.0f, 1.0f)};
}

}  // namespace world
