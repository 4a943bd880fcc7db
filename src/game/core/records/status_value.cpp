/*
 * Holds a gauge's amount and maximum, and runs the buffs that work on it. Both setters go through
 * `Change`, which clamps the number and signals listeners. A buff is started by `Begin` and then
 * run by `UpdateBuffs` until its `Update` returns false, which removes it.
 */
#include "game/core/records/status_value.h"

#include "engine/base/fields/fields.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"

namespace core {
namespace {

constexpr float kLargestAmount = 2147483648.0f;

/// Runs `buffs` from the newest to the oldest, and says whether any has ended.
template <class Kind>
bool RunBuffs(std::vector<Kind>& buffs, StatusValue& status) {
  bool hasAnyEnded = false;
  // Going backwards, an erase shifts only buffs that have already run: if index 1 of three ends,
  // the old index 2 moves to 1 and the loop goes on at 0. The index is signed, so an empty list
  // starts at -1 and is skipped.
  for (auto index = std::ssize(buffs) - 1; index >= 0; --index) {
    if (buffs[index].Update(status)) continue;
    buffs.erase(buffs.begin() + index);
    hasAnyEnded = true;
  }
  return hasAnyEnded;
}

}  // namespace

void StatusValue::Describe(engine::Fields<StatusValue>& fields) {
  // The same range as in `Change`, so a loaded gauge obeys the limits of a changed one.
  fields.Optional("value", &StatusValue::value).Within(0, kLargestAmount);
  fields.Optional("maxValue", &StatusValue::maxValue).Within(0, kLargestAmount);
  fields.Optional("lastUpdate", &StatusValue::lastUpdate);
  fields.Optional("addValueBuffs", &StatusValue::addValueBuffs);
  fields.Optional("addMaxValueBuffs", &StatusValue::addMaxValueBuffs);
}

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

// `buff` is the element just added to its vector, so the reference holds only until that vector
// changes. The signal goes out even if `Start` leaves both numbers alone.
void StatusValue::Begin(Buff& buff) {
  buff.Start(*this);
  buff.UpdateView();
  OnValueChange(value, maxValue);
}

void StatusValue::UpdateBuffs() {
  // Both results are stored first, as `||` on the calls themselves would skip the second list
  // whenever a buff of the first has ended.
  const bool hasPayoutEnded = RunBuffs(addValueBuffs, *this);
  const bool hasRaiseEnded = RunBuffs(addMaxValueBuffs, *this);
  if (hasPayoutEnded || hasRaiseEnded) OnValueChange(value, maxValue);
}

std::vector<const Buff*> StatusValue::AllBuffs() const {
  std::vector<const Buff*> all;
  for (const Buff& buff : addValueBuffs) all.push_back(&buff);
  for (const Buff& buff : addMaxValueBuffs) all.push_back(&buff);
  return all;
}

void StatusValue::UpdateView() const {
  for (const Buff* buff : AllBuffs()) buff->UpdateView();
}

void StatusValue::Change(float& field, float amount) {
  // The test comes before the clamp, so -5 on a field at 0 leaves 0 but still raises the signal.
  if (amount == field) return;
  field = engine::Clamp(amount, 0.0f, kLargestAmount);
  OnValueChange(value, maxValue);
}

}  // namespace core
