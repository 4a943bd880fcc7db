#pragma once

#include <memory>
#include <optional>

#include "game/core/records/craft.h"
#include "game/core/records/resource_parameter.h"
#include "game/objects/interactive_game_object.h"

namespace objects {

/// A crafting station. It runs one job at a time, whose goods gather in its inventory. One whose
/// kind uses fuel works only while that burns. A recipe that takes no time is made by hand: the
/// whole order is there at once, and the player hammers it out batch by batch.
class CraftObject : public InteractiveGameObject {
 public:
  static void Describe(engine::Fields<CraftObject>& fields);

  /// From the start of a job to the frame after its end.
  bool IsCrafting() const { return isCrafting && craft; }
  /// Whether a job has units left to make.
  bool IsRunning() const { return craft && !craft->IsFinish(); }
  /// The current or the last job; null before the first.
  core::Craft* GetCraft() { return craft ? &*craft : nullptr; }
  /// Empty unless its kind uses fuel.
  engine::Ref<core::Inventory> FuelInventory() const { return fuelInventory.get(); }
  core::ResourceParameter& Fuel() { return fuel; }
  /// The crystals that finishing the job now costs.
  int BoostPrice() const;

  /// Takes the inputs of `count` units from the player, who has to hold them, and starts the job.
  virtual void StartCraft(player::PlayerController& player, const core::RecipeData& recipe,
                          int count);
  /// Hands over all the goods, or none if they do not all fit.
  void Take(player::PlayerController& player);
  /// Finishes the job within a second. Charging for that is up to the caller.
  void Boost();

  /// Shows the job's timer, and whether it has stalled for lack of fuel.
  void UpdateCraftView(bool isStalled);
  /// Sets a reminder for when the fuel runs out, if it will not last that many seconds.
  void RemindOfFuel(float seconds) const;

  engine::Ref<engine::Sprite> InteractiveSprite() const override;
  void OnPersonSelect(Person person, bool value) override;
  void OnInteractive(Person person) override;
  void OnUse(Person person) override;

  using InteractiveGameObject::Spawn;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;
  void Remove() override;

 protected:
  void OnCreate() override;
  engine::Routine IEStart() override;
  void OnUpdateInvenory(core::Slot& slot) override;

  /// Shows what the player has got, over the station.
  void PopUp(const core::FastItem& stack) const;

 private:
  void Update() override;

  // Working the job, in craft_job.cpp. All but the first need one.
  /// Starts it now, and sets the reminder of its end, or of the end of the fuel.
  void StartJob(const core::RecipeData& recipe, int count);
  /// One tick: burns fuel, and makes a unit if one is due. A boosted or hand-made job ends at once.
  void TickJob(float deltaTime);
  void AdvanceJob(float deltaTime);
  /// Makes what has fallen due since the last tick, as far as the fuel has lasted.
  void CatchUpJob();
  /// Lets the next tick finish it.
  void BoostJob();
  void Produce(int units);
  void StampJob();

  /// Takes up a saved job, and catches up on it.
  void UpdateCraft(const core::Craft& saved);
  void UpdateFuelInventory(const std::vector<core::FastItem>& fastItems);
  void OnFuelChange(core::Slot& slot);

  bool HasFinishedGoods() const;
  bool AwaitsHandWork() const;
  void HandOverBatch(player::PlayerController& player);
  void ShowReadyMarker();
  void HideMarker() const;
  void SetVisual(bool value) const;

  engine::Ref<engine::Node> visualCraftig;  ///< Shown while it works.

  std::unique_ptr<core::SelectedCountSlotInventory> fuelInventory;
  bool isCrafting = false;
  std::optional<core::Craft> craft;
  core::ResourceParameter fuel;
  float timeUpdate = 0;  ///< Seconds since the job's last tick.
};

}  // namespace objects
