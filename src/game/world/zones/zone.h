#pragma once

#include <string>
#include <vector>

#include "engine/base/objects/signal.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleEmitter;
}

namespace core {
struct ZoneObject;
}

namespace objects {
class InteractiveObject;
}

namespace world {

namespace terrain_system {
class GrassCollider;
class Terrain;
}  // namespace terrain_system

class SpawnZone;
class Water;
class ZoneData;

/// A box of land whose ground, water and air are polluted. The objects in it change the amounts;
/// once a second the zone shows and saves them. It starts a second after the level has loaded.
class Zone : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Fields<Zone>& fields);
  void Validate(engine::Problems& problems) const override;

  engine::Signal<> OnUpdateValue;  ///< At the end of each `UpdateVisual`.

  engine::Ref<ZoneData> Data() const { return zoneData; }
  const std::string& NameKey() const;
  std::string Name() const;  ///< In the current language.
  engine::Ref<terrain_system::GrassCollider> DirtCollider() const { return dirtCollider; }
  engine::Ref<terrain_system::Terrain> GetTerrain() const { return terrain; }
  bool UseWater() const;
  bool IsStarted() const { return startPollution; }
  bool PlayerInZone() const { return playerInZone; }

  // The amounts, from 0 to the maxima of its data.
  float GroundPollution() const { return pollution[kGround]; }
  float WaterPollution() const { return pollution[kWater]; }
  float AirPollution() const { return pollution[kAir]; }

  // The same from 0 to 1, and the mean of those that the zone has.
  float GroundPollutionProgress() const { return Ratio(kGround); }
  float WaterPollutionProgress() const { return Ratio(kWater); }
  float AirPollutionProgress() const { return Ratio(kAir); }
  float GetValuePollutionProgress() const;

  // How clean it is, in percent.
  float GetPollutionGroundPerPercent() const { return Cleanliness(kGround); }
  float GetPollutionWaterPerPercent() const { return Cleanliness(kWater); }
  float GetPollutionAirPerPercent() const { return Cleanliness(kAir); }

  /// `Spawn`, and lets the spawn areas begin.
  void StartZone(const core::ZoneObject* saved);
  /// Takes the saved amounts, or the maxima when there are none.
  void Spawn(const core::ZoneObject* saved);
  /// Sets, shows and saves the amounts.
  void Initialize(float ground, float water, float air);

  /// Adds to the amounts, within their range. Ignored until the zone has started.
  void UpdatePollution(float ground, float water, float air);
  /// Adds at any time and without limit, for what has happened while the player was away.
  void UpdatePollutionFirst(float ground, float water, float air);

  void UpdateVisual();
  /// Saves the amounts, and puts off the reminders of a zone that is still polluted.
  void UpdateProperties();
  core::ZoneObject GetZoneObject() const;

  // For developers. The first three take a ratio, and are ignored until the zone has started.
  void UpdateGroundPollution(float value) { SetRatio(kGround, value); }
  void UpdateWaterPollution(float value) { SetRatio(kWater, value); }
  void UpdateAirPollution(float value) { SetRatio(kAir, value); }
  void ClearZone();
  void DirtZone();

  /// Takes every spawn area below the zone. Content that lists none gets this.
  void FindSpawnZones();

 private:
  enum Kind { kGround, kWater, kAir };
  using Amounts = engine::Vector3;  ///< By `Kind`.

  void OnCreate() override;
  void Start() override { StartRoutine(AwaitLevel()); }
  void LateUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Routine AwaitLevel();
  Amounts Maxima() const;
  float Ratio(Kind kind) const;
  float Cleanliness(Kind kind) const { return (1 - Ratio(kind)) * 100; }
  void SetRatio(Kind kind, float ratio);
  void ClampAmounts();
  void ShowOnLand(float progress);
  void HandHooksTo(objects::InteractiveObject& object);

  engine::Ref<ZoneData> zoneData;
  std::vector<engine::Ref<SpawnZone>> spawnZones;
  bool calculateDirtFogSize = true;  ///< A single fog emitter is fitted to the zone's box.
  std::vector<engine::Ref<engine::ParticleEmitter>> dirtFog;
  engine::Ref<terrain_system::GrassCollider> dirtCollider;
  engine::Ref<terrain_system::Terrain> terrain;
  engine::Ref<Water> water;
  engine::Ref<engine::Node> clearObjects;  ///< Shown while the zone is clean,
  engine::Ref<engine::Node> dirtObjects;   ///< and while it is more than half polluted.

  Amounts pollution;
  float updateTime = 0;  ///< Seconds since the last tick.
  bool startPollution = false;
  bool playerInZone = false;
};

}  // namespace world
