#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/save/location_object.h"

namespace engine {
class ParticleEmitter;
}

namespace core {
class ObjectData;
}

namespace world {
class LocationData;
class Zone;
}  // namespace world

namespace objects {

class TrashRobots;

/// Runs the factory on from its saved records while the player is outside it, in the location
/// around the building: the machine's cycles go on, its storages fill, and a storage that
/// overflows pours into this location's zone, smokes or stains the river, and sends the trash
/// robots. A zone at its maximum resets the factory. It saves nothing of its own.
class FactoryOutside : public engine::Component {
 public:
  static void Describe(engine::Fields<FactoryOutside>& fields);

  /// Whether the records have been read, and whether the catch-up at the start is over. Robots
  /// are sent only after it.
  bool IsInit() const { return isInit; }
  bool IsRealtime() const { return isRealtime; }

  /// Completes the machine's whole cycles since its last look.
  void UpdateFactoryProduction();
  /// Rolls the waste of so many cycles into each storage, up to its first overflow.
  void UpdatePollution(int cycles);
  /// Empties the storage's record into the zone.
  void Ejection(core::LocationObject& storage, const core::ObjectData& data);
  /// Leaves the main room incomplete and the machine idle, if the room was complete.
  void ResetFactory();
  static int GetAllCount(const std::vector<core::FastItem>& stacks);

 private:
  void Start() override { StartRoutine(IEStart()); }
  void Update() override;
  engine::Routine IEStart();

  /// Reads the factory's records; false when it lacks its main room or its machine.
  bool ReadRecords();
  void Write(const core::LocationObject& record) const;
  float ProductionFactor() const;

  engine::Ref<world::LocationData> factoryLocation;
  engine::Ref<world::Zone> zone;
  engine::Ref<engine::ParticleEmitter> air;
  engine::Ref<engine::ParticleEmitter> water;
  engine::Ref<TrashRobots> trashRobots;
  int countRobots = 3;  ///< Sent by each overflow that brings rubbish.

  bool isInit = false;
  bool isRealtime = false;
  bool hasRecords = false;
  core::LocationObject factoryLocationObject;  ///< The main room's.
  core::LocationObject factoryProduction;
  std::vector<core::LocationObject> factoryStorageObjects;
};

}  // namespace objects
