#pragma once

#include <vector>

#include "game/player/states/player_state.h"

namespace player {

/// On the hoverboard, which heads where the camera looks, or drives itself to the drone's target.
/// It lasts while sprint is on, and costs nothing.
class BoardState : public PlayerState {
 public:
  using PlayerState::PlayerState;

  void Enter(const core::Transition& transition) override;
  void Update() override;
  void Exit() override;

 private:
  /// Turns and leans towards the heading of `space`.
  void Rotation(engine::Quaternion space);
  void Movement(engine::Quaternion space) const;
  void AutoMovement();
  /// Keeps the path up to date with the drone's target, and gives how large that target is.
  float TrackTarget();
  void UpdatePath(engine::Vector3 target);
  void Dismount() const;

  float directionRotate = 0;  ///< The lean, from -1 to 1.
  float timeUpdatePath = 0;   ///< Seconds since the path was found.
  int currentPathIndex = 0;
  std::vector<engine::Vector3> path;
};

}  // namespace player
