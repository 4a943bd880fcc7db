#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/fields_fwd.h"
#include "engine/base/signal.h"
#include "game/player/status/buff.h"

namespace player {

/// A gauge, such as the player's energy, with the buffs that work on it.
/// Not built yet: `AddDebuff`, `UpdateBuffs`, `AllBuffs` and `UpdateView`.
class StatusValue {
 public:
  static void Describe(engine::Fields<StatusValue>& fields);

  StatusValue();
  StatusValue(float value, float maxValue);

  /// Raised with the value and the maximum after either has changed.
  engine::Signal<float, float> OnValueChange;

  /// Never negative. A reward may take it above the maximum.
  float Value() const { return value; }
  void SetValue(float amount) { Change(value, amount); }

  /// With the raises of the active buffs.
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float amount) { Change(maxValue, amount); }

  /// When the gauge last regenerated.
  engine::DateTime LastUpdate() const;
  void UpdateLastUpdate();

 private:
  void Change(float& field, float amount);

  float value = 0;
  float maxValue = 0;
  std::string lastUpdate;
  std::vector<AddValueBuff> addValueBuffs;
  std::vector<AddMaxValueBuff> addMaxValueBuffs;
};

}  // namespace player
