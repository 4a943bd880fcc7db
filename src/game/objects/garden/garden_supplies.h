#pragma once

#include "engine/base/values/date_time.h"
#include "game/core/inventory/inventory_kinds.h"
#include "game/objects/interactive_game_object.h"

namespace core {
class RecipeData;
}

namespace objects {

/// The water and the fertilizer of a garden. Plants use them in fractions of a unit, and a unit
/// leaves its slot when the fractions add up to it.
class GardenSupplies {
 public:
  /// The kind of `owner` gives the slots, and its zone takes the fertilizer's pollution.
  explicit GardenSupplies(const InteractiveGameObject& owner);

  core::Inventory& WaterInventory() { return waterInentory; }
  core::Inventory& FertilizerInentory() { return fertilizerInentory; }
  /// Puts each stack among the water or the fertilizer, as far as it is either and fits.
  void UpdateInventory(const std::vector<core::FastItem>& items);

  bool HasWater() const { return !waterInentory.IsEmpty(); }
  /// How much of the unit in use is gone, from 0 to 1. It is 0 while none is held.
  float WaterCount() const { return HasWater() ? water : 0; }
  float FertilizerCount() const { return fertilizerInentory.IsEmpty() ? 0 : fertilizer; }

  // The first fertilizer that makes a difference decides.
  float GetFertilizerMultiplierWater() const;
  float GetFertilizerMultiplierGrow() const;

  /// Uses `value` units, times the fertilizer's multiplier.
  void UpdateWater(float value) { BurnWater(value * GetFertilizerMultiplierWater()); }
  void UpdateFertilizer(float value);

  /// Uses what so many plants need in a second.
  void FeedOneSecond(const core::RecipeData& recipe, int plants);
  /// Uses what they have needed since the last `Stamp`. Of either, that is at most as many units as
  /// there is water. Before the first `Stamp` nothing is due.
  void CatchUp(const core::RecipeData& recipe, int plants, engine::DateTime now);
  void Stamp(engine::DateTime now);
  /// Until so many plants have drunk all the water, at the present rate.
  float SecondsOfWater(const core::RecipeData& recipe, int plants) const;

  void Read(const core::LocationObject& record);
  void Write(core::LocationObject& record) const;

 private:
  float FirstMultiplier(float (core::Item::*multiplier)() const) const;
  void BurnWater(float units);

  const InteractiveGameObject& owner;
  core::SelectedCountSlotInventory waterInentory;
  core::SelectedCountSlotInventory fertilizerInentory;
  float water = 0;  ///< The used part of the current unit.
  float fertilizer = 0;
  std::string lastTimeUpdate;  ///< A date string; empty before the first use.
};

}  // namespace objects
