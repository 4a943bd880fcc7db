/*
 * Holds a gauge's value, maximum and last regeneration time, and lists what is saved. Both setters
 * go through `Change`, which limits the amount and tells the listeners.
 */
#include "game/player/status/status_value.h"

#include "engine/base/fields.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"

namespace player {
namespace {

constexpr float kLargestAmount = 2147483648.0f;

}  // namespace

void StatusValue::Describe(engine::Fields<StatusValue>& fields) {
  fields.Optional("value", &StatusValue::value);
  fields.Optional("maxValue", &StatusValue::maxValue);
  fields.Optional("lastUpdate", &StatusValue::lastUpdate);
  fields.Optional("addValueBuffs", &StatusValue::addValueBuffs);
  fields.Optional("addMaxValueBuffs", &StatusValue::addMaxValueBuffs);
}

// Stamps the device's clock, whereas the other constructor stamps `TimeTick`'s time. The amounts
// stay 0 until they are loaded or set.
StatusValue::StatusValue() : lastUpdate(core::Utility::ConvertToString(engine::DeviceNow())) {}

StatusValue::StatusValue(float value, float maxValue) : value(value), maxValue(maxValue) {
  UpdateLastUpdate();
}

engine::DateTime StatusValue::LastUpdate() const {
  return core::Utility::ConvertToDateTime(lastUpdate);
}

void StatusValue::UpdateLastUpdate() {
  lastUpdate = core::Utility::ConvertToString(core::TimeTick::Now());
}

// `field` is either `value` or `maxValue`. Setting the same amount again stays silent, and
// listeners are called after the store, so they receive the new pair.
void StatusValue::Change(float& field, float amount) {
  if (amount == field) return;
  field = engine::Clamp(amount, 0.0f, kLargestAmount);
  OnValueChange(value, maxValue);
}

}  // namespace player
