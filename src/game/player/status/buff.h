#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/base/fields_fwd.h"

namespace player {

/// The lasting effect of a food. It is saved with the energy gauge.
/// Not built yet: `Start`, `Update` and `UpdateView`, which work on the gauge and the HUD.
class Buff {
 public:
  static void Describe(engine::Fields<Buff>& fields);

  Buff() = default;
  Buff(int itemID, int value, int time, engine::DateTime start);

  int Value() const { return value; }
  engine::DateTime StartDebuff() const;

 protected:
  int itemID = 0;  ///< The food.
  int value = 0;
  int maxValue = 0;  ///< What `value` was at the start.
  std::string startDebuff;
  int time = 0;  ///< Seconds that it lasts.
};

/// Pays energy out second by second. Its value is what is still to be paid.
class AddValueBuff : public Buff {
 public:
  static void Describe(engine::Fields<AddValueBuff>& fields);

  AddValueBuff() = default;
  AddValueBuff(int itemID, int value, int time, engine::DateTime start);

 private:
  int valuePerSecond = 0;
};

/// Raises the maximum by its value while it lasts.
class AddMaxValueBuff : public Buff {
 public:
  using Buff::Buff;
};

}  // namespace player
