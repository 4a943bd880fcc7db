#pragma once

#include "game/objects/interactive_game_object.h"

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

  /// How much more it holds at its level.
  float GetUpgradeFactor() const;

  /// Rolls the waste of so many cycles in, and stops at the first overflow.
  void AddPollutionValue(int cycles);
  /// Empties it into its zone, and resets the main room if that zone is past its maximum.
  void Ejection();

  void OnInteractive(Person person) override;
  core::LocationObject GetLocationObject() const override;

 protected:
  void OnUpdateInvenory(core::Slot& slot) override;

 private:
  engine::Ref<FactoryMainRoom> factoryMainRoom;
  engine::Ref<world::ZoneData> zoneData;
  engine::Ref<world::LocationData> pollutionZoneLocation;
};

}  // namespace objects
