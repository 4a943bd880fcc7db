#include "game/core/time/time_tick.h"

#include "engine/base/fields/fields.h"

namespace core {

ENGINE_REGISTER(TimeTick);

void TimeTick::Describe(engine::Fields<TimeTick>& fields) {
  fields.Optional("timeFactor", &TimeTick::timeFactor);
  fields.Optional("isStop", &TimeTick::isStop);
}

engine::DateTime TimeTick::Now() {
  const engine::Ref<TimeTick> clock = Instance();
  return clock ? clock->now : engine::DeviceNow();
}

void TimeTick::SetTime(TimeGame timeGame, engine::DateTime serverTime) {
  time = timeGame;
  now = serverTime;
}

void TimeTick::OnCreate() {
  // The server's time has to hold in every later scene, whatever this one says.
  dontDestroyOnLoad = true;
  Singleton::OnCreate();
}

void TimeTick::AwakeSingletone() { now = engine::DeviceNow(); }

void TimeTick::Update() {
  timeSecond += engine::DeltaTime();
  if (timeSecond >= 1) {
    // The remainder is dropped, so the clock never runs ahead of the server's.
    now = now.AddSeconds(1);
    timeSecond = 0;
  }
  if (!isStop) time.Tick(engine::DeltaTime() * timeFactor);
}

}  // namespace core
