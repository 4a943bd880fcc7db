#pragma once

#include <string>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/objects/object.h"

namespace core {

class RecipeData;

/// The job of a crafting station: so many units of one recipe. It runs by timestamps, and so goes
/// on while the game is closed. A default one is a finished job of nothing. The station works it.
struct Craft {
  static void Describe(engine::Fields<Craft>& fields);

  Craft() = default;
  /// Starts now.
  Craft(const RecipeData& recipe, int count);

  /// Empty when the catalogue no longer has it. All that follows needs it.
  engine::Ref<RecipeData> GetRecipeData() const;
  /// Seconds for the whole job, those done so far, and the difference.
  float MaxTime() const;
  float CurrentCraftTime() const;
  float TimeLeft() const { return MaxTime() - CurrentCraftTime(); }
  /// The items that the whole job makes.
  int MaxCount() const { return ItemsIn(maxCount); }
  int Count() const { return maxCount; }
  bool IsFinish() const { return needCount <= 0; }
  bool IsBoost() const { return isBoost; }

  /// The items that so many units make.
  int ItemsIn(int units) const;
  /// The units that the craft time so far has earned, and that are not made yet.
  int DueUnits() const;
  /// Seconds since `startCraftTime`, and since `lastUpdateCraftTime`.
  double SecondsSinceStart() const;
  double SecondsSinceLastUpdate() const;
  /// Counts the craft time from `seconds` ago.
  void SetCraftTime(double seconds);
  /// Stamps `lastUpdateCraftTime` with now.
  void StampUpdate();

  int recipeID = 0;
  std::string lastUpdateCraftTime;  ///< Timestamp of the last tick.
  /// Timestamp that craft time is counted from. It moves on while the station has no fuel.
  std::string startCraftTime;
  int craftProgress = 0;  ///< Strokes of hand-crafting made on the current unit.
  int needCount = 0;      ///< Units still to make.
  int maxCount = 0;       ///< Units ordered.
  bool isBoost = false;
};

}  // namespace core
