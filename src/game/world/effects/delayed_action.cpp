/*
 * Fires `beforeDelay` at once in Start, then leaves the rest to a routine that waits and fires
 * `afterDelay`. The order is fixed: the first list has been fired before the wait begins.
 */
#include "game/world/effects/delayed_action.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"

namespace world {

ENGINE_REGISTER(DelayedAction);

void DelayedAction::Describe(engine::Fields<DelayedAction>& fields) {
  fields.Optional("delay", &DelayedAction::delay);
  fields.Optional("beforeDelay", &DelayedAction::beforeDelay);
  fields.Optional("afterDelay", &DelayedAction::afterDelay);
}

void DelayedAction::Start() {
  beforeDelay();
  StartRoutine(FireAfterDelay());
}

engine::Routine DelayedAction::FireAfterDelay() {
  co_await engine::Seconds(delay);
  engine::LogInfo("Delay finished");
  afterDelay();
}

}  // namespace world
