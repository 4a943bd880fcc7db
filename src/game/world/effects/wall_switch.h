#pragma once

#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer/pointer_handlers.h"

namespace world {

/// A switch in the world, which a tap on its collider flips. It starts on.
class WallSwitch : public engine::Component, public engine::ClickHandler {
 public:
  static void Describe(engine::Fields<WallSwitch>& fields);

  void Flip();
  void OnPointerClick(const engine::PointerEvent&) override { Flip(); }

 private:
  engine::Signal<> onTurnedOn;
  engine::Signal<> onTurnedOff;
  bool isOn = true;
};

}  // namespace world
