#pragma once

#include "game/objects/interactive_game_object.h"

namespace core {
struct ZoneObject;
}

namespace world {
class LocationData;
class ZoneData;
}  // namespace world

namespace objects {

class FactoryMainRoom;

/// A waste storage of the factory. Each cycle of production rolls waste into it; when it holds
/// more than it can, it empties into the saved pollution of an outdoor zone.
class FactoryStorageObject : public InteractiveGameObject {
 public:
  static void Describe(engine::Fields<FactoryStorageObject>& fields);
  void Validate(engine::Problems& problems) const override;

  /// How much more it holds at its level.
  float GetUpgradeFactor() const;
  /// The items it holds at most; one more makes it overflow.
  float Capacity() const;

  /// Rolls the waste of so many cycles in, and stops at the first overflow.
  void AddPollutionValue(int cycles);
  /// Empties it into its zone, and resets the main room if that zone is past its maximum.
  void Ejection();

  void OnInteractive(Person person) override;
  core::LocationObject GetLocationObject() const override;

 protected:
  /// Stores the record: an emptied storage is no reason for it to go.
  void OnUpdateInvenory(core::Slot& slot) override;

 private:
  /// The saved record of its zone, or the one of a zone that nobody has seen yet: as polluted
  /// as it gets.
  core::ZoneObject SavedZone() const;

  engine::Ref<FactoryMainRoom> factoryMainRoom;
  engine::Ref<world::ZoneData> zoneData;
  engine::Ref<world::LocationData> pollutionZoneLocation;
};

}  // namespace objects
