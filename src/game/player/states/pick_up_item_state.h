#pragma once

#include "game/player/states/player_state.h"

namespace objects {
class InteractiveGameObject;
}

namespace player {

struct PickUpItemTransition : core::Transition {
  explicit PickUpItemTransition(engine::Ref<objects::InteractiveGameObject> object)
      : interactiveObject(object) {}

  engine::Ref<objects::InteractiveGameObject> interactiveObject;
};

/// Takes what an object holds by hand: pays the energy, reaches for it, and lets it hand over.
class PickUpItemState : public PlayerState {
 public:
  using PlayerState::PlayerState;

  void Enter(const core::Transition& transition) override;
  void Update() override { CameraRotation(movement); }
  void Exit() override;

 private:
  void AnimationEnd();

  engine::Ref<objects::InteractiveGameObject> interactiveObject;
};

}  // namespace player
