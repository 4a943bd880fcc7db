#pragma once

#include "game/characters/robots/states/guard_state.h"

namespace characters::robots {

class Point;

/// Walks the round: to each waypoint in turn, waiting there its `TimeWait`, and from the last back
/// to the first. The waypoint it heads for stays from one visit to the next, so after a chase it
/// waits where it stands and goes on to the one after. On an empty round it stands, and still
/// gives chase.
class MoveState : public GuardState {
 public:
  using GuardState::GuardState;

  void Enter(const core::Transition& transition) override;
  void Update() override;

  engine::Ref<Point> CurrentPoint() const { return currentPoint; }

 private:
  static constexpr float kArrival = 0.5f;

  /// Chooses the next waypoint, or the nearest on the first visit, and the way there.
  void UpdatePoint();

  engine::Ref<PointPath> points;
  engine::Ref<Point> currentPoint;
  float waitTime = 0;        ///< Seconds still to wait at the waypoint just reached.
  engine::Vector3 rotation;  ///< The way it faces while it waits.
};

}  // namespace characters::robots
