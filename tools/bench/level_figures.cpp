#include "game/core/save/data.h"
#include "game/player/player_manager.h"
#include "game/session/save_manager.h"
#include "game/world/locations/level_manager.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/location_manager.h"
#include "tools/bench/crowds.h"
#include "tools/bench/figure.h"
#include "tools/bench/prepared_game.h"

namespace bench {
namespace {

using session::SaveManager;

constexpr int kRestoredObjects = 500;
constexpr int kFramesAfterLoad = 120;  ///< In which the objects roll their contents and are saved.

/// The longest frame of a first visit home, once the scene and the player have been loaded.
double MeasureRestore() {
  std::vector<core::LocationObject> crowd = ManyObjects(kRestoredObjects);
  PreparedGame game({});
  const auto home =
      world::LocationManager::GetLocationByID(SaveManager::GetData().Player().LocationID());
  std::vector<core::LocationObject> records = home->ObjectsOnScene();
  std::ranges::move(crowd, std::back_inserter(records));
  home->UpdateObjectsOnLocations(records, home->NpcOnScene());
  game.LoadLevel();
  game.StepUntil([] { return static_cast<bool>(player::PlayerManager::GetPlayerController()); });

  double worst = 0;
  for (int left = kFramesAfterLoad; left > 0; left -= world::LevelManager::IsLoad()) {
    worst = std::max(worst, Milliseconds([&] { game.Step(); }));
  }
  if (SaveManager::GetData().Locations().ViewObjects(home->LocationID()).size() < records.size()) {
    throw engine::Error("not all objects have been restored");
  }
  return worst;
}

const bool kIsAdded = AddFigures({{"restore_worst_ms", MeasureRestore}});

}  // namespace
}  // namespace bench
