#pragma once

#include "game/core/inventory/slot.h"
#include "game/player/player_controller.h"
#include "game/player/states/move_state.h"

namespace objects {
class InteractiveGameObject;
}

namespace player {

struct ObjectExtractionTransition : core::Transition {
  ObjectExtractionTransition(engine::Ref<objects::InteractiveGameObject> object,
                             engine::Ref<core::Slot> slot)
      : interactiveObject(object), slot(slot) {}

  engine::Ref<objects::InteractiveGameObject> interactiveObject;
  engine::Ref<core::Slot> slot;  ///< Of the tool.
};

/// Works an object with a tool. Not built yet: it gives up at once.
class ObjectExtractionState : public PlayerState {
 public:
  using PlayerState::PlayerState;

  void Enter(const core::Transition& /*transition*/) override {}
  void Update() override { Player().ChangeState<MoveState>(); }
};

}  // namespace player
