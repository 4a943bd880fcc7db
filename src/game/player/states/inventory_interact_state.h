#pragma once

#include "game/player/player_controller.h"
#include "game/player/states/move_state.h"

namespace objects {
class InteractiveGameObject;
}

namespace player {

struct InventoryInteractTransition : core::Transition {
  explicit InventoryInteractTransition(engine::Ref<objects::InteractiveGameObject> object)
      : interactiveObject(object) {}

  engine::Ref<objects::InteractiveGameObject> interactiveObject;
};

/// Keeps an object's loot panel open. Not built yet: it gives up at once.
class InventoryInteractState : public PlayerState {
 public:
  using PlayerState::PlayerState;

  void Enter(const core::Transition& /*transition*/) override {}
  void Update() override { Player().ChangeState<MoveState>(); }
};

}  // namespace player
