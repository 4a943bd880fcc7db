#pragma once

#include <string>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/objects/object.h"

namespace core {
class RecipeData;
}

namespace objects {

class CraftObject;

/// The job of a crafting station: so many units of one recipe. It runs by timestamps, and so goes
/// on while the game is closed. A default one is a finished job of nothing.
struct Craft {
  static void Describe(engine::Fields<Craft>& fields);

  Craft() = default;
  /// Starts now, and sets the reminder of its end, or of the end of the station's fuel.
  Craft(const CraftObject& station, const core::RecipeData& recipe, int count);

  /// Empty when the catalogue no longer has it. All that follows needs it.
  engine::Ref<core::RecipeData> GetRecipeData() const;
  /// Seconds for the whole job, those done so far, and the difference.
  float MaxTime() const;
  float CurrentCraftTime() const;
  float TimeLeft() const { return MaxTime() - CurrentCraftTime(); }
  /// The items that the whole job makes.
  int MaxCount() const { return ItemsIn(maxCount); }
  int Count() const { return maxCount; }
  bool IsFinish() const { return needCount <= 0; }
  bool IsBoost() const { return isBoost; }

  /// One tick: burns fuel, and makes a unit if one is due. A boosted or hand-made job ends at once.
  void UpdateTime(CraftObject& station, float deltaTime);
  /// Makes what has fallen due since the last tick, as far as the fuel has lasted.
  void CalculateOffline(CraftObject& station);
  /// Lets the next tick finish it.
  void Boost(CraftObject& station);

  int recipeID = 0;
  std::string lastUpdateCraftTime;  ///< Timestamp of the last tick.
  /// Timestamp that craft time is counted from. It moves on while the station has no fuel.
  std::string startCraftTime;
  int craftProgress = 0;  ///< Strokes of hand-crafting made on the current unit.
  int needCount = 0;      ///< Units still to make.
  int maxCount = 0;       ///< Units ordered.
  bool isBoost = false;

 private:
  int ItemsIn(int units) const;
  /// The units that the craft time so far has earned, and that are not made yet.
  int DueUnits() const;
  void Advance(CraftObject& station, float deltaTime);
  void Produce(CraftObject& station, int units);
  void SetCraftTime(double seconds);
  void StampAndSave(CraftObject& station);
};

}  // namespace objects
