#pragma once

#include <vector>

#include "engine/assets/asset_reference.h"
#include "game/core/agents/abstract_state.h"

namespace engine {
class Node;
}

namespace player {
class MovementData;
}

namespace characters::robots {

class TrashRobot;

/// Where a trash robot goes, with what, and where it came from.
class MoveTrashTransition : public core::Transition {
 public:
  MoveTrashTransition(engine::Ref<engine::Node> startPoint, engine::Ref<engine::Node> pointMove,
                      engine::AssetReference trash)
      : startPoint(startPoint), pointMove(pointMove), trash(std::move(trash)) {}

  engine::Ref<engine::Node> StartPoint() const { return startPoint; }
  engine::Ref<engine::Node> PointMove() const { return pointMove; }
  /// None for any kind of the spawner's.
  const engine::AssetReference& Trash() const { return trash; }

 private:
  engine::Ref<engine::Node> startPoint;
  engine::Ref<engine::Node> pointMove;
  engine::AssetReference trash;
};

/// Where a trash robot leaves the yard.
class MoveToExitTransition : public core::Transition {
 public:
  explicit MoveToExitTransition(engine::Ref<engine::Node> endPoint) : endPoint(endPoint) {}

  engine::Ref<engine::Node> EndPoint() const { return endPoint; }

 private:
  engine::Ref<engine::Node> endPoint;
};

/// What the states of a trash robot share: they ignore the input, and the walking ones follow a
/// path over the navigation mesh.
class TrashRobotState : public core::AbstractState {
 public:
  TrashRobotState(engine::Ref<core::AgentController> agentController,
                  engine::Ref<core::AnimationController> animationController,
                  const player::MovementData& movementData)
      : AbstractState(agentController, animationController), movementData(movementData) {}

  void Input(engine::Ref<core::AbstractInput> /*input*/) override {}
  void Exit() override {}

  /// Empty when the agent is no trash robot.
  engine::Ref<TrashRobot> RobotController() const;

 protected:
  /// A path from the robot to the point, and the first of its points to make for.
  void UpdatePath(const engine::Node& point);
  /// Walks the path one frame further: `OnPathEnd` once the last point is reached, or once the
  /// robot is held up near it. Held up away from its path, it takes a new one from where it
  /// stands. A conversation holds the robot where it is.
  void FollowPath();
  /// Rolls along `direction`, whose length is the share of its speed, and keeps to the ground.
  void Movement(engine::Vector3 direction);
  /// Turns towards `input`, by a step when `slerp`, else at once.
  void Rotation(engine::Vector3 input, bool slerp);
  virtual void OnPathEnd() {}

  const player::MovementData& movementData;
  std::vector<engine::Vector3> path;
  int currentPointOnAIPath = 0;

 private:
  /// The way to roll this frame: `direction`, or to one side of it for a while once something has
  /// held the robot up, which `isHeldUp` tells on the frame that it finds it out.
  engine::Vector3 Around(engine::Vector3 direction);
  /// A path from the robot to `end`, and the first of its points to make for.
  void FindPath(engine::Vector3 end);
  /// Whether the robot stands well away from the stretch of its path that leads to its next point.
  bool IsOffPath() const;

  engine::Vector3 lastPosition;  ///< Along the ground, at the last frame.
  float wanted = 0;              ///< How far it asked to roll at the last frame.
  float blockedFor = 0;          ///< Seconds it has been held up.
  float dodgeFor = 0;            ///< Seconds left of keeping to one side.
  float dodgeSide = 1;           ///< 1 to keep to its right, -1 to its left.
  engine::Vector3 lastWay;       ///< Along the ground, that it asked for at the last frame.
  bool isHeldUp = false;
};

/// Rolls to the drop point.
class MoveTrashState : public TrashRobotState {
 public:
  using TrashRobotState::TrashRobotState;

  void Enter(const core::Transition& transition) override;
  void Update() override { FollowPath(); }

 private:
  void OnPathEnd() override;

  engine::Ref<engine::Node> startPoint;
  engine::Ref<engine::Node> pointMove;
  engine::AssetReference trash;
};

/// Tips the bin. Once the clip has told its end, the pile lies at the point, and a second later the
/// robot sets off back.
class DropTrashState : public TrashRobotState {
 public:
  using TrashRobotState::TrashRobotState;

  void Enter(const core::Transition& transition) override;
  void Update() override {}

 private:
  void OnAnimationEnd();

  engine::Ref<engine::Node> startPoint;
  engine::Ref<engine::Node> pointMove;
  engine::AssetReference trash;
};

/// Rolls back to where it came from, and is gone there.
class MoveToExitState : public TrashRobotState {
 public:
  using TrashRobotState::TrashRobotState;

  void Enter(const core::Transition& transition) override;
  void Update() override { FollowPath(); }

 private:
  void OnPathEnd() override;

  engine::Ref<engine::Node> endPoint;
};

}  // namespace characters::robots
