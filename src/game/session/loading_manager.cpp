/*
 * Shows the loading screen on creation, then runs one routine that waits for the save and picks
 * the next scene from the saved player. The routine ends once it has asked for a scene.
 */
#include "game/session/loading_manager.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/save/data.h"
#include "game/online/content/bundles_manager.h"
#include "game/session/save_manager.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/location_manager.h"

namespace session {

using world::LocationManager;

ENGINE_REGISTER(LoadingManager);

void LoadingManager::OnCreate() {
  core::EventBus::RaiseEvent(&core::ILoadingUIHandler::ShowLoading);
}

void LoadingManager::Start() { StartRoutine(LoadNextScene()); }

engine::Routine LoadingManager::LoadNextScene() {
  co_await engine::Until(&SaveManager::IsInitialized);
  co_await engine::NextFrame();

  const core::save::Player& player = SaveManager::GetData().Player();
  if (player.GetSkin().IsEmpty()) {
    LocationManager::LoadCustomizationScene();
    co_return;
  }
  if (!LocationManager::GetLocationByID(player.LocationID())) {
    engine::LogError("The save names the unknown location {}", player.LocationID());
    SaveManager::MoveToStartLocation();
  }
  // Looked up again because the branch above may have moved the player to the start location;
  // `player` refers to the same tree and so gives the new ID.
  const auto location = LocationManager::GetLocationByID(player.LocationID());
  online::BundlesManager::LoadContentSceneAsync(location->SceneName());
}

}  // namespace session
