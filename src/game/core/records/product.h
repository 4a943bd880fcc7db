#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/objects/object.h"
#include "game/core/items/fast_item.h"

namespace core {

class RecipeData;

/// The production cycle of a factory machine, as it is saved. It runs by timestamps, so a machine
/// that was not loaded catches up every whole cycle when it next looks. A default one, or one
/// without a start, is an idle machine.
struct Product {
  static void Describe(engine::Fields<Product>& fields);

  Product() = default;
  /// A cycle of the recipe that starts now.
  explicit Product(const RecipeData& recipe);

  bool IsNull() const { return startCraftRecipe.empty(); }
  bool IsPaused() const { return !stopCraftRecipe.empty(); }

  /// Empty when the catalogue no longer has it.
  engine::Ref<RecipeData> GetRecipeData() const;
  /// Seconds that one cycle takes.
  float MaxTime() const;
  /// Seconds produced in the current cycle, pauses taken out.
  float CurrentTime() const;

  /// Completes the whole cycles that have passed and begins a fresh one now; what was made beyond
  /// the last whole cycle is dropped. Tells `onCycles` how many there were, then gives their goods.
  /// Gives nothing, and changes nothing, while no whole cycle has passed.
  std::optional<FastItem> UpdateTime(const std::function<void(int cycles)>& onCycles = {});

  /// Pauses the cycle. A second pause counts the first one as taken.
  void Stop();
  /// Resumes a paused cycle. A running one is left as it is.
  void Start();

  int recipeID = 0;
  std::string startCraftRecipe;  ///< Timestamp of the start of the cycle.
  std::string stopCraftRecipe;   ///< Timestamp of the start of the pause; empty while it runs.
  float stopedTime = 0;          ///< Seconds of earlier pauses in this cycle.
};

}  // namespace core
