#pragma once

#include "engine/base/values/date_time.h"
#include "game/core/singleton.h"
#include "game/core/time/time_game.h"

namespace core {

/// The game's clock, and the time of day that runs beside it. It always survives scene changes.
class TimeTick : public Singleton<TimeTick> {
 public:
  static void Describe(engine::Fields<TimeTick>& fields);

  /// What every timer is measured against: the server's time once it is known, before that the
  /// device's, moved on in whole seconds of play. Without a clock in the scene, the device's time.
  static engine::DateTime Now();

  /// The time of day. There has to be a clock.
  static TimeGame& GetTimeGame() { return Instance()->time; }

  void SetTime(TimeGame timeGame) { time = timeGame; }
  void SetTime(TimeGame timeGame, engine::DateTime serverTime);

 private:
  void OnCreate() override;
  void AwakeSingletone() override;
  void Update() override;

  TimeGame time{13, 0, 0};
  engine::DateTime now;
  float timeFactor = 12;  ///< Seconds of the day for each real second.
  bool isStop = false;    ///< Holds the time of day; `now` runs on.
  float timeSecond = 0;   ///< Frame time gathered towards the next whole second.
};

}  // namespace core
