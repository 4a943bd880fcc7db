#pragma once

#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"

namespace world {

/// Fires one list of authored actions at start, and another a while later.
class DelayedAction : public engine::Component {
 public:
  static void Describe(engine::Fields<DelayedAction>& fields);

 private:
  void Start() override;
  engine::Routine FireAfterDelay();

  float delay = 0;  ///< In seconds.
  engine::Signal<> beforeDelay;
  engine::Signal<> afterDelay;
};

}  // namespace world
