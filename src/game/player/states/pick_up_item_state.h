#pragma once

#include "game/player/player_controller.h"
#include "game/player/states/move_state.h"

namespace objects {
class InteractiveGameObject;
}

namespace player {

struct PickUpItemTransition : core::Transition {
  explicit PickUpItemTransition(engine::Ref<objects::InteractiveGameObject> object)
      : interactiveObject(object) {}

  engine::Ref<objects::InteractiveGameObject> interactiveObject;
};

/// Picks up what an object holds. Not built yet: it gives up at once.
class PickUpItemState : public PlayerState {
 public:
  using PlayerState::PlayerState;

  void Enter(const core::Transition& /*transition*/) override {}
  void Update() override { Player().ChangeState<MoveState>(); }
};

}  // namespace player
