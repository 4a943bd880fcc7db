#pragma once

#include <string>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/objects/signal.h"
#include "engine/base/values/date_time.h"
#include "game/core/records/buff.h"

namespace core {

/// A gauge, such as the player's energy, with the buffs that work on it.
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
  /// Adds `amount`, and ends at the maximum at most.
  void Refill(float amount) { SetValue(std::min(value + amount, maxValue)); }

  /// With the raises of the active buffs.
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float amount) { Change(maxValue, amount); }

  /// When the gauge last regenerated.
  engine::DateTime LastUpdate() const;
  void UpdateLastUpdate();

  /// Starts a buff, and shows it on the HUD.
  void AddDebuff(const AddValueBuff& buff) { Begin(addValueBuffs.emplace_back(buff)); }
  void AddDebuff(const AddMaxValueBuff& buff) { Begin(addMaxValueBuffs.emplace_back(buff)); }
  /// Runs the buffs for a frame, and drops those that have ended.
  void UpdateBuffs();
  /// Those that pay out, then those that raise the maximum. Valid until one starts or ends.
  std::vector<const Buff*> AllBuffs() const;
  /// Shows every buff on the HUD.
  void UpdateView() const;

 private:
  void Change(float& field, float amount);
  void Begin(Buff& buff);

  float value = 0;
  float maxValue = 0;
  std::string lastUpdate;
  std::vector<AddValueBuff> addValueBuffs;
  std::vector<AddMaxValueBuff> addMaxValueBuffs;
};

}  // namespace core
