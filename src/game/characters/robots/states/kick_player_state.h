#pragma once

#include "game/characters/robots/states/guard_state.h"

namespace characters::robots {

/// Has caught the player: it stands facing them while its conversation runs. However it is left,
/// any puzzle is left too, the player is put down at the guard's `PointKick`, its gauge empties,
/// and no guard has a target until its next scan.
class KickPlayerState : public GuardState {
 public:
  using GuardState::GuardState;

  void Enter(const core::Transition& transition) override;
  void Update() override;
  void Exit() override;

 private:
  engine::Ref<player::PlayerController> playerController;
};

}  // namespace characters::robots
