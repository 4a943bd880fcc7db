#pragma once

#include "game/player/states/player_state.h"

namespace objects {
class InteractiveObject;
}

namespace player {

struct MoveToInteractiveTransition : core::Transition {
  explicit MoveToInteractiveTransition(engine::Ref<objects::InteractiveObject> interactiveObject)
      : interactiveObject(interactiveObject) {}

  engine::Ref<objects::InteractiveObject> interactiveObject;
};

/// Walks straight up to an object and uses it. A touch of the stick calls it off.
class MoveToInteractiveState : public PlayerState {
 public:
  using PlayerState::PlayerState;

  void Enter(const core::Transition& transition) override;
  void Update() override;

 private:
  engine::Ref<objects::InteractiveObject> interactiveObject;
};

}  // namespace player
