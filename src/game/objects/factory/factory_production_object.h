#pragma once

#include "game/core/records/product.h"
#include "game/objects/interactive_game_object.h"

namespace objects {

class FactoryMainRoom;
class FactoryStorageObject;
class TimerCraftView;

/// The factory's production machine. While production runs it makes the first recipe of its kind,
/// cycle after cycle, into its stock, and every cycle sends waste into its storages.
class FactoryProductionObject : public InteractiveGameObject {
 public:
  static void Describe(engine::Fields<FactoryProductionObject>& fields);

  /// The running cycle; an idle machine's `IsNull`.
  const core::Product& ProductCraft() const { return productCraft; }
  /// How much more the machine makes and pollutes at its level.
  float GetUpgradeFactor() const;

  /// Starts a cycle, or resumes a paused one.
  void StartProduction();
  /// Drops the running cycle.
  void FinishProduction();
  /// Fills every storage with the waste of so many cycles.
  void UpdatePollution(int cycles);

  void OnInteractive(Person person) override;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;

 protected:
  void OnCreate() override;
  void Update() override;
  void OnUpdateInvenory(core::Slot& slot) override;

 private:
  engine::Ref<FactoryMainRoom> factoryMainRoom;
  std::vector<engine::Ref<FactoryStorageObject>> storageObjects;
  engine::Ref<TimerCraftView> timerCraftView;
  core::Product productCraft;
};

}  // namespace objects
