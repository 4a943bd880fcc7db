/*
 * Runs the timed effects of food from a saved start timestamp, so elapsed time is worked out from
 * the clock and not summed per frame. Start applies what takes effect at once, and Update does the
 * rest until it returns false. The paying buff counts its `value` down, while the maximum buff
 * keeps it unchanged to undo its own raise.
 */
#include "game/core/records/buff.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "game/core/event_bus.h"
#include "game/core/events/status_handlers.h"
#include "game/core/items/item_manager.h"
#include "game/core/records/status_value.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"

namespace core {

void Buff::Describe(engine::Fields<Buff>& fields) {
  fields.Optional("itemID", &Buff::itemID);
  fields.Optional("value", &Buff::value);
  fields.Optional("maxValue", &Buff::maxValue);
  fields.Optional("startDebuff", &Buff::startDebuff);
  fields.Optional("time", &Buff::time);
}

Buff::Buff(int itemID, int value, int time, engine::DateTime start)
    : itemID(itemID),
      value(value),
      maxValue(value),
      startDebuff(core::Utility::ConvertToString(start)),
      time(time) {}

engine::DateTime Buff::StartDebuff() const { return core::Utility::ConvertToDateTime(startDebuff); }

double Buff::ElapsedSeconds() const {
  return (core::TimeTick::Now() - StartDebuff()).TotalSeconds();
}

void Buff::UpdateView() const {
  const engine::Ref<core::Item> food = core::ItemManager::Items()->GetItemByID(itemID);
  if (!food) return;
  core::EventBus::RaiseEvent(&core::IBuffChangeHundler::ShowBuff, food->Icon(), StartDebuff(),
                             static_cast<float>(time));
}

void AddValueBuff::Describe(engine::Fields<AddValueBuff>& fields) {
  fields.Base<Buff>();
  fields.Optional("valuePerSecond", &AddValueBuff::valuePerSecond);
}

// Whole-number division: 10 over 5 seconds pays 2 a second, but 3 over 5 gives 0, which CheckRate
// reports. A time of 0 makes the whole value one payment.
AddValueBuff::AddValueBuff(int itemID, int value, int time, engine::DateTime start)
    : Buff(itemID, value, time, start), valuePerSecond(time == 0 ? value : value / time) {
  CheckRate();
}

bool AddValueBuff::CheckRate() const {
  if (valuePerSecond > 0) return true;
  engine::LogError("Food {} not configured correctly", itemID);
  return false;
}

bool AddValueBuff::Update(StatusValue& status) {
  // Checked again because a loaded buff does not pass through the constructor above; a rate of 0
  // would also divide by zero below.
  if (!CheckRate()) return false;

  const double elapsed = ElapsedSeconds();
  // Payments made are derived from what is left. With 10 at 2 a second, a value of 6 gives 7 / 2 =
  // 3 left and 5 - 3 = 2 made, so the next is due at 2 seconds.
  const std::int64_t paymentsLeft = (std::int64_t{value} + 1) / valuePerSecond;
  const std::int64_t paymentsMade = maxValue / valuePerSecond - paymentsLeft;
  if (elapsed >= static_cast<double>(paymentsMade)) {
    value = engine::SaturatedSum(value, -valuePerSecond);
    status.Refill(static_cast<float>(valuePerSecond));
  }
  return elapsed < time && value > 0;
}

void AddMaxValueBuff::Start(StatusValue& status) {
  status.SetMaxValue(status.MaxValue() + static_cast<float>(value));
}

// Must take off exactly what Start added, so `value` may not change in between. A further call
// after false would lower the maximum again.
bool AddMaxValueBuff::Update(StatusValue& status) {
  if (ElapsedSeconds() < time) return true;
  status.SetMaxValue(status.MaxValue() - static_cast<float>(value));
  return false;
}

}  // namespace core
