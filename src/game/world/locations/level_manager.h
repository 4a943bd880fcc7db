#pragma once

#include "game/core/singleton.h"

namespace world {

class LocationData;

/// The manager of a location's scene; a menu scene has none.
/// Not built yet: restoring the location from the save, its zones and its player.
class LevelManager : public core::Singleton<LevelManager> {
 public:
  static void Describe(engine::Fields<LevelManager>& fields);

  /// The id of the loaded location; -1 outside one.
  static int LevelID();

  /// Shows or hides the location's post effects, if it has any.
  static void SetEnablePostEffect(bool value);

  static bool IsLoad() { return true; }
  static engine::Ref<LocationData> CurrentLevel() { return {}; }

 private:
  engine::Ref<LocationData> locationData;
  engine::Ref<engine::Node> postEffects;
};

}  // namespace world
