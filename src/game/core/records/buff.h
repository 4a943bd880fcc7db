#pragma once

#include <string>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/values/date_time.h"

namespace core {

class StatusValue;

/// The lasting effect of a food. It is saved with the energy gauge.
class Buff {
 public:
  static void Describe(engine::Fields<Buff>& fields);

  Buff() = default;
  Buff(int itemID, int value, int time, engine::DateTime start);

  virtual ~Buff() = default;

  int Value() const { return value; }
  engine::DateTime StartDebuff() const;

  /// When the food is eaten.
  virtual void Start(StatusValue& /*status*/) {}
  /// Each frame. Says whether the buff goes on.
  virtual bool Update(StatusValue& /*status*/) { return false; }
  /// Shows its timer on the HUD.
  void UpdateView() const;

 protected:
  double ElapsedSeconds() const;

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

  /// Makes at most one payment, and none past the maximum.
  bool Update(StatusValue& status) override;

 private:
  /// Logs an error when the food pays nothing in a second.
  bool CheckRate() const;

  int valuePerSecond = 0;
};

/// Raises the maximum by its value while it lasts.
class AddMaxValueBuff : public Buff {
 public:
  using Buff::Buff;

  void Start(StatusValue& status) override;
  bool Update(StatusValue& status) override;
};

}  // namespace core
