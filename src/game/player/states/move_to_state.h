#pragma once

#include <vector>

#include "game/player/states/player_state.h"

namespace player {

struct MoveToTransition : core::Transition {
  MoveToTransition(engine::Vector3 point, engine::Vector3 directionLook)
      : point(point), directionLook(directionLook) {}

  engine::Vector3 point;
  engine::Vector3 directionLook;  ///< What to face there; zero for any way.
};

/// Walks a navigation path to a point and turns to face a direction. A touch of the stick calls it
/// off. The camera is left to whoever started the walk.
class MoveToState : public PlayerState {
 public:
  using PlayerState::PlayerState;

  void Input(engine::Ref<core::AbstractInput> input) override;
  void Enter(const core::Transition& transition) override;
  void Update() override;

 private:
  void FollowPath();
  bool IsLookAt(engine::Vector3 direction) const;

  int currentPoint = 0;
  engine::Vector3 directionLook;
  std::vector<engine::Vector3> path;
};

}  // namespace player
