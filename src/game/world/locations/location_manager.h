#pragma once

#include <vector>

#include "game/core/singleton.h"

namespace world {

class LocationData;

/// Knows every location, and changes between scenes. Not built yet: travelling.
class LocationManager : public core::Singleton<LocationManager> {
 public:
  static void Describe(engine::Fields<LocationManager>& fields);

  static const std::vector<engine::Ref<LocationData>>& AllLocation() {
    return Instance()->allLocation;
  }
  /// Where a new player begins.
  static engine::Ref<LocationData> StartLocation() { return Instance()->startLocation; }
  static engine::Ref<LocationData> GetLocationByID(int id);

  /// Whether the scene that the game starts in is loaded.
  static bool IsStartScene();
  static void LoadLoadingScene();
  static void LoadCustomizationScene();

 private:
  std::vector<engine::Ref<LocationData>> allLocation;
  engine::Ref<LocationData> startLocation;
};

}  // namespace world
