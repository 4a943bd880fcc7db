#pragma once

#include <vector>

#include "game/core/singleton.h"

namespace core {
struct LocationObject;
struct NPCObject;
}  // namespace core

namespace objects {
class LevelGrid;
}

namespace world {

class DaySystem;
class LocationData;
class Zone;

/// Turns a freshly loaded location scene into its saved state, behind the loading screen: the
/// player, the zones, the objects and the characters. A menu scene has none.
class LevelManager : public core::Singleton<LevelManager> {
 public:
  static void Describe(engine::Fields<LevelManager>& fields);

  /// Whether the location has been restored. Whatever acts on the level waits for this.
  static bool IsLoad();

  // Outside a location these are -1 and empty.
  static int LevelID();
  static engine::Ref<LocationData> CurrentLevel();
  static engine::Ref<objects::LevelGrid> Grid();

  static engine::Ref<engine::Node> StartPoint() { return Instance()->startPoint; }
  /// Shows or hides the location's post effects, if it has any.
  static void SetEnablePostEffect(bool value);

  engine::Ref<LocationData> GetLocationData() const { return locationData; }

  /// Gives each zone its saved pollution.
  void StartSpawnOnZones();
  /// Makes the scene agree with these records, a few in each frame. Objects that have to be created
  /// may arrive after it has ended. `isFirstEnter` stores every one.
  engine::Routine CalculateLastSpawn(std::vector<core::LocationObject> locationObjects,
                                     std::vector<core::NPCObject> npcObjects, bool isFirstEnter);
  /// Tells the day cycle the zones' mean pollution in the next frame, once however often it is
  /// called.
  void UpdateZone();
  /// Takes every zone below the manager. Content that lists none gets this.
  void FindZones();

 private:
  void OnCreate() override;
  void Start() override { StartRoutine(IEStart()); }
  void OnDestroy() override { isLoad = false; }

  engine::Routine IEStart();
  engine::Routine IEUpdateZone();

  engine::Ref<objects::LevelGrid> levelGrid;
  engine::Ref<LocationData> locationData;
  std::vector<engine::Ref<Zone>> zones;
  engine::Ref<DaySystem> daySystem;
  engine::Ref<engine::Node> startPoint;
  engine::Ref<engine::Node> rootInteractiveGameObject;  ///< The parent of all that is re-created.
  engine::Ref<engine::Node> postEffects;

  bool isFirstLocation = false;  ///< This is the first visit to where a new game begins.
  bool isLoad = false;
  engine::RoutineHandle updateZone;
};

}  // namespace world
