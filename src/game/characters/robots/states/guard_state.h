#pragma once

#include "engine/base/values/math.h"
#include "game/characters/movement/ai_path.h"
#include "game/core/agents/abstract_state.h"
#include "game/player/movement_data.h"

namespace player {
class PlayerController;
}

namespace characters::robots {

class PointPath;
class Robot;

// The records that the guard's states are entered with. `IdleState` and `DieState` take a plain
// `core::Transition`.

struct MoveTransition : core::Transition {
  explicit MoveTransition(engine::Ref<PointPath> points) : Points(points) {}
  engine::Ref<PointPath> Points;
};

struct MoveToPlayerTransition : core::Transition {
  explicit MoveToPlayerTransition(engine::Ref<player::PlayerController> player)
      : PlayerController(player) {}
  engine::Ref<player::PlayerController> PlayerController;
};

struct SearchPlayerTransition : core::Transition {
  explicit SearchPlayerTransition(engine::Vector3 lastPosition) : LastPosition(lastPosition) {}
  engine::Vector3 LastPosition;
};

struct KickPlayerTransition : core::Transition {
  explicit KickPlayerTransition(engine::Ref<player::PlayerController> player) : Player(player) {}
  engine::Ref<player::PlayerController> Player;
};

struct ChargerTransition : core::Transition {
  ChargerTransition(engine::Ref<engine::Node> point, float timeCharge)
      : Point(point), TimeCharge(timeCharge) {}
  engine::Ref<engine::Node> Point;
  float TimeCharge = 0;  ///< Seconds.
};

/// What the guard's states share: they take no input, walk along a way of the navigation mesh and
/// turn as they go. A guard keeps its height, so the way's points count at the guard's own height.
class GuardState : public core::AbstractState {
 public:
  GuardState(engine::Ref<core::AgentController> agent,
             engine::Ref<core::AnimationController> animation,
             const player::MovementData& movementData)
      : AbstractState(agent, animation), movementData(movementData) {}

  void Input(engine::Ref<core::AbstractInput>) override {}
  void Exit() override {}

  /// Its agent as a guard, or none.
  engine::Ref<Robot> robotController() const;

 protected:
  Robot& Owner() const;
  engine::Vector3 Position() const;
  /// The unit vector from the guard towards `point` at its height; zero when it is there.
  engine::Vector3 DirectionTo(engine::Vector3 point) const;
  float DistanceTo(engine::Vector3 point) const;
  /// `direction` × `speed` units a second, with "Forward" at `forward` × its length.
  void Movement(engine::Vector3 direction, float speed, float forward = 1);
  /// Turns towards `input`, at `rotationSpeed` with `slerp`, else at once. Zero turns nothing.
  void Rotation(engine::Vector3 input, bool slerp = true);
  /// Ways to `destination`, walked from its second point, or from its only one.
  void UpdatePath(engine::Vector3 destination);
  /// The guard's forward, turned about the vertical by a random whole number of degrees.
  engine::Vector3 RandomTurn() const;
  /// A player is noticed and the gauge is full.
  bool IsChase() const;

  player::MovementData movementData;
  AIPath::Points path;
  int currentPointOnAIPath = 0;  ///< Of the point of `path` that it heads for.
};

/// Stands where it is, whatever it sees, until it is given another order.
class IdleState : public GuardState {
 public:
  using GuardState::GuardState;
  void Enter(const core::Transition&) override {}
  void Update() override;
};

/// Dead: the gauge stays empty, it plays its fall and does nothing more.
class DieState : public GuardState {
 public:
  using GuardState::GuardState;
  void Enter(const core::Transition&) override;
  void Update() override {}
  void Exit() override;
};

}  // namespace characters::robots
