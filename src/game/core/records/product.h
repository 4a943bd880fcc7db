#pragma once

#include <string>

#include "engine/base/fields/fields_fwd.h"

namespace core {

/// The production cycle of a factory machine, as it is saved. A default one is an idle machine.
/// Not built yet: starting, pausing and completing cycles.
struct Product {
  static void Describe(engine::Fields<Product>& fields);

  bool IsNull() const { return startCraftRecipe.empty(); }

  int recipeID = 0;
  std::string startCraftRecipe;  ///< Timestamp of the start of the cycle.
  std::string stopCraftRecipe;   ///< Timestamp of the start of the pause; empty while it runs.
  float stopedTime = 0;          ///< Seconds of earlier pauses in this cycle.
};

}  // namespace core
