#pragma once

#include "game/core/records/product.h"
#include "game/objects/interactive_game_object.h"

namespace objects {

class FactoryMainRoom;
class FactoryStorageObject;
class TimerCraftView;

/// The factory's production machine. While production runs it makes the first recipe of its kind,
/// cycle after cycle, into its stock, and every cycle sends waste into its storages. It takes no
/// inputs: the factory lives on the rubbish that its storages give back.
class FactoryProductionObject : public InteractiveGameObject {
 public:
  static void Describe(engine::Fields<FactoryProductionObject>& fields);
  void Validate(engine::Problems& problems) const override;

  /// The running cycle; an idle machine's `IsNull`.
  const core::Product& ProductCraft() const { return productCraft; }
  /// How much more the waste of its storages pollutes at its level.
  float GetUpgradeFactor() const;

  /// Starts a cycle, or resumes a paused one.
  void StartProduction();
  /// Drops the running cycle.
  void FinishProduction();
  /// Fills every storage with the waste of so many cycles.
  void UpdatePollution(int cycles);

  void OnInteractive(Person person) override;
  using InteractiveGameObject::Spawn;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;

 protected:
  void OnCreate() override;
  void Update() override;
  /// Stores the record: an emptied stock is no reason for the machine to go.
  void OnUpdateInvenory(core::Slot& slot) override;

 private:
  /// The bubble over it: the running cycle, or else what waits to be collected.
  void ShowStock() const;
  /// The bubble of a running cycle, with the goods that it will bring.
  void ShowCycle() const;

  engine::Ref<FactoryMainRoom> factoryMainRoom;
  std::vector<engine::Ref<FactoryStorageObject>> storageObjects;
  engine::Ref<TimerCraftView> timerCraftView;
  core::Product productCraft;
};

}  // namespace objects
