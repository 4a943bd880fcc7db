#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/routine.h"
#include "game/characters/robots/robot_data.h"
#include "game/core/agents/agent_controller.h"
#include "game/player/movement_data.h"
#include "game/quests/dialogue/dialogue_handler.h"

namespace engine {
class CapsuleMover;
class Collider;
class ConversationEvents;
class ConversationTrigger;
}  // namespace engine

namespace characters::robots {

class AttentionScaleView;
class PointPath;

/// A guard robot. It walks its round of waypoints, or stands on an empty one; an aggressive one
/// looks for the player twice a second, fills its attention gauge while it notices them, chases
/// them once the gauge is full, and on reaching them holds its conversation, after which the player
/// is put down at `pointKick`. Content can send it to charge, back to duty, to stand, or to die.
///
/// Its node needs a `CapsuleMover`, an `AnimationController` beside the animator, a
/// `ConversationTrigger` with its catch conversation and `ConversationEvents`. It keeps nothing in
/// the save: every robot starts afresh with its scene, and again when it is switched on after
/// having been off. It keeps its height, and so walks only on level ground.
///
/// Its states, in states/, in their order: `IdleState`, `MoveState`, `MoveToPlayerState`,
/// `SearchPlayerState`, `KickPlayerState`, `ChargerState` and `DieState`.
class Robot : public core::AgentController, public quests::IDialogueHandler {
 public:
  static void Describe(engine::Fields<Robot>& fields);
  void Validate(engine::Problems& problems) const override;

  /// Every guard robot that exists, oldest first.
  static std::span<const engine::Ref<Robot>> All();
  /// The one whose node has that name, if any.
  static engine::Ref<Robot> Find(std::string_view name);

  // What it is, and what it has seen.

  const RobotData& Data() const { return *data; }
  const player::MovementData& GetMovementData() const { return movementData; }
  engine::Ref<PointPath> Points() const { return points; }
  engine::Ref<engine::Node> ChargePoint() const { return chargePoint; }
  engine::Ref<engine::Node> PointKick() const { return pointKick; }
  engine::Ref<engine::CapsuleMover> CharacterController() const { return characterController; }
  engine::Ref<engine::ConversationTrigger> Trigger() const { return trigger; }
  engine::Ref<engine::Node> CameraTargetView() const override { return cameraTargetView; }

  /// What the latest scan saw, if anything.
  const std::optional<Target>& GetTarget() const { return target; }
  /// Whether the latest scan saw a player who is still there.
  bool HasTarget() const;
  void ClearTarget() { target.reset(); }

  /// The gauge, from 0 to `AttentionScaleSize`. Setting it clamps it and shows it.
  float AttentionScale() const { return attentionScale; }
  void SetAttentionScale(float value);
  /// A player is noticed and the gauge is exactly full: the robot gives chase.
  bool AttentionScaleIsMax() const;

  bool IsDialogue() const { return isDialogue; }
  /// It has been sent to charge and is on its way to the charger.
  bool IsMoveCharger() const { return isMoveCharger; }
  void SetMoveCharger(bool value) { isMoveCharger = value; }
  /// It stands at the charger, charging.
  bool IsCharger() const { return isCharger; }
  void SetCharger(bool value) { isCharger = value; }

  // Orders, for content as well.

  /// Back to duty: on to the charger while it has been sent there, else its round, else it stands.
  void ChangeStateToMoveState();
  /// Walks `route` from now on, whether or not it has been sent to charge.
  void ChangeStateToMoveState(engine::Ref<PointPath> route);
  void ChangeStateToIdleState();
  /// Walks to `chargePoint`, charges there for `seconds`, and goes back to duty.
  void ChangeStateToChargerState(float seconds);
  void ChangeStateToDieState();
  /// Starts its conversation with the player.
  void ConversationStart(engine::Ref<player::PlayerController> playerController);

 private:
  void OnCreate() override;
  void InitState() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Whether it has a round, which may be empty.
  bool HasRoute() const;
  void OnConversationStart(engine::Ref<engine::Node> actor);
  void OnConversationEnd(engine::Ref<engine::Node> actor);

  engine::Routine Scanning();
  void Scan();
  /// The first player among `colliders` that it can see, in its cone when `isAngle`.
  std::optional<Target> GetTarget(const std::vector<engine::Ref<engine::Collider>>& colliders,
                                  TargetType targetType, bool isAngle) const;
  /// Fills or empties the gauge by what the latest scan saw.
  void UpdateAttention();

  engine::Ref<RobotData> data;
  player::MovementData movementData;  ///< `speed` walks, `runSpeed` chases, `rotationSpeed` turns.
  /// Its round. Without one it stands idle and gives no chase; on an empty one it stands watch.
  engine::Ref<PointPath> points;
  engine::Ref<engine::Node> chargePoint;  ///< Faces the way it charges.
  engine::LayerMask playerMask = 0;       ///< What the scan's spheres look at.
  engine::LayerMask obstacleMask = 0;     ///< What it cannot see through; never the ground.
  engine::Ref<AttentionScaleView> attentionScaleView;
  engine::Ref<engine::Node> pointKick;  ///< Out of its sight, where a caught player is put.
  engine::Ref<engine::Node> cameraTargetView;

  std::optional<Target> target;
  float attentionScale = 0;
  engine::Ref<engine::CapsuleMover> characterController;
  engine::Ref<engine::ConversationTrigger> trigger;
  engine::Ref<engine::ConversationEvents> events;
  bool isDialogue = false;
  float timeCharge = 0;  ///< Seconds, of the charge it has been sent to.
  bool isMoveCharger = false;
  bool isCharger = false;
  bool wasSwitchedOff = false;
  engine::RoutineHandle scanning;
};

}  // namespace characters::robots
