/*
 * Builds the food buffs and lists the fields under which they are saved. The start time is kept as
 * text and converted back on request.
 */
#include "game/player/status/buff.h"

#include "engine/base/fields.h"
#include "engine/base/log.h"
#include "game/core/utility.h"

namespace player {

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

void AddValueBuff::Describe(engine::Fields<AddValueBuff>& fields) {
  fields.Base<Buff>();
  fields.Optional("valuePerSecond", &AddValueBuff::valuePerSecond);
}

// Whole-number division: 30 over 10 seconds pays 3 a second, and a time of 0 makes the rate the
// full value. A value smaller than its time gives a rate of 0, which is logged, but the buff is
// still built.
AddValueBuff::AddValueBuff(int itemID, int value, int time, engine::DateTime start)
    : Buff(itemID, value, time, start), valuePerSecond(time == 0 ? value : value / time) {
  if (valuePerSecond == 0) engine::LogError("Food {} not configured correctly", itemID);
}

}  // namespace player
