#pragma once

#include <vector>

#include "game/core/singleton.h"

namespace world {

class LocationData;

/// Knows every location, and changes between scenes.
class LocationManager : public core::Singleton<LocationManager> {
 public:
  static void Describe(engine::Fields<LocationManager>& fields);
  void Validate(engine::Problems& problems) const override;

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

  /// Saves the player, and the characters who follow, at that pose in `location`, and goes there by
  /// way of the loading scene. `rotation` is in Euler angles.
  static void LoadScene(engine::Ref<LocationData> location, engine::Vector3 position,
                        engine::Vector3 rotation);
  /// To the pose that the current location lists for it, or else to its start.
  static void LoadScene(engine::Ref<LocationData> location);
  /// To its start.
  static void LoadSceneDebug(engine::Ref<LocationData> location);

  /// Sends the characters who follow the player to where the save has the player.
  static void MoveNPCWithPlayer();
  /// Up to one unit along X and along Z.
  static engine::Vector3 GetRandomOffset();

 private:
  std::vector<engine::Ref<LocationData>> allLocation;
  engine::Ref<LocationData> startLocation;
};

}  // namespace world
