#pragma once

#include "engine/base/fields_fwd.h"

namespace objects {

/// A burner that takes fuel items one at a time, as it is saved.
/// Not built yet: the burning itself, which works on the owner and its fuel slots.
struct ResourceParameter {
  static void Describe(engine::Fields<ResourceParameter>& fields);

  bool IsActive() const { return maxTime > 0 && maxTime >= currentTime; }
  float Progress() const { return maxTime == 0 ? 0 : currentTime / maxTime; }

  float currentTime = 0;  ///< Seconds that the current item has burned.
  float maxTime = 0;      ///< Seconds that it burns in all; 0 when nothing burns.
  int currentItemID = 0;  ///< The item that burns, or burned last.
};

}  // namespace objects
