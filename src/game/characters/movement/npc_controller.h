#pragma once

#include <functional>

#include "engine/base/values/math.h"
#include "game/core/agents/agent_controller.h"
#include "game/player/movement_data.h"

namespace engine {
class NavAgent;
}
namespace player {
class PlayerController;
}

namespace characters {

class NPC;

/// Moves one character: it stands, walks to a point or out of the location, follows the player,
/// and climbs onto the player's seat and down again. It needs the `NPC`, an `NPCInput` and an
/// `AnimationController` on its node, and walks with the `engine::NavAgent` there; without one,
/// each leg of a walk is a jump.
///
/// Its states, in states/, in their order: `MoveState` (idle), `MoveToState`,
/// `MoveToPlayerState`, `MoveToTargetState`, `StartSitState`, `SitToTargetState` and
/// `EndSitState`. While it climbs on or sits, the player cannot use the character; a finished climb
/// down, by `EndSitOnPlayer` or `MoveTo`, lets them again.
class NPCController : public core::AgentController {
 public:
  static void Describe(engine::Fields<NPCController>& fields);

  engine::Ref<NPC> GetNPC() const { return npc; }
  /// Empty for a character that has none.
  engine::Ref<engine::NavAgent> Agent() const { return navMeshAgent; }
  /// The agent's own pace as authored, in units a second, from which a hurry starts.
  float WalkingSpeed() const { return walkingSpeed; }

  /// Stands idle where it is.
  void MoveState();
  /// Walks to `position` in location `locationID` and turns to `rotation` (Euler degrees). For
  /// another location it walks to the exit towards it and is removed there. A seated character
  /// climbs down first, is made usable and saved, and then walks.
  void MoveTo(int locationID, engine::Vector3 position, engine::Vector3 rotation);
  /// Follows the player, calling `onUpdateProperties` after every route.
  void MoveToPlayer(std::function<void()> onUpdateProperties);
  /// Waits for the player, then walks up to them and climbs onto the seat, or sits there at once.
  void MoveToPlayerAndSit(bool immidiatly);
  /// Climbs down to the spot beside the player; then it stands idle, is saved and is usable again.
  /// Without a player, all of that happens at once where it is.
  void EndSitOnPlayer();
  /// Puts a character that stands off the navigation mesh back onto it: at its authored place in
  /// the location, or else at the nearest point of the mesh.
  void CheckPosition();
  /// Turns to face `someone`, in a fraction of a second, and keeps facing them for as long as
  /// the owner is in a conversation or has its menu open; whatever order it has waits meanwhile.
  /// One who climbs or rides on the player stays as the seat has them.
  void FaceTowards(engine::Ref<engine::Node> someone);

 private:
  void OnCreate() override;
  void InitState() override;
  void Start() override { CheckPosition(); }

  void MoveToPoint(int locationID, engine::Vector3 position, engine::Vector3 rotation);
  void StartSitOnPlayer();
  void SitOnPlayer();
  void Remove();
  /// Climbs down, and then does `then`.
  void ClimbDown(std::function<void()> then);
  engine::Routine SitWhenThereIsAPlayer(bool immidiatly);
  engine::Routine KeepFacing(engine::Ref<engine::Node> someone);
  bool IsOnTheSeat() const;

  player::MovementData movementData;  ///< Read by nothing: the agent's settings set the pace.
  engine::Ref<NPC> npc;
  engine::Ref<engine::NavAgent> navMeshAgent;
  float walkingSpeed = 0;
  engine::RoutineHandle facing;  ///< Turns it towards whom it talks to.
};

}  // namespace characters
