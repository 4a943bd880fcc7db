/*
 * Turns orders for a character into states of the state machine it inherits. Orders to go
 * somewhere carry a transition with a target and often a callback, which gives the next order:
 * riding goes from the walk to the player, through the climb, to the seat. `ClimbDown` is the way
 * back, and `MoveTo` goes through it when the character is on the seat. A separate routine turns
 * the character towards whom it talks to.
 */
#include "game/characters/movement/npc_controller.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/queries.h"
#include "game/characters/movement/npc_transitions.h"
#include "game/characters/movement/states/climbing_state.h"
#include "game/characters/movement/states/move_state.h"
#include "game/characters/movement/states/move_to_player_state.h"
#include "game/characters/movement/states/move_to_state.h"
#include "game/characters/movement/states/move_to_target_state.h"
#include "game/characters/movement/states/sit_to_target_state.h"
#include "game/characters/npc.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"
#include "game/quests/quest_utility.h"
#include "game/world/locations/level_manager.h"
#include "game/world/locations/location_data.h"

namespace characters {
namespace {

using engine::Ref;
using engine::Vector3;
using player::PlayerManager;
using world::LevelManager;

constexpr float kMeshSearch = 1000;  ///< How far a stray character looks for the mesh.
/// Degrees a second of the turn towards whom it talks to: about a third of a second for a half
/// turn.
constexpr float kFacingSpeed = 540;
constexpr float kFacingReach = 0.05f;  ///< Nearer than this on the ground, there is no way to face.

}  // namespace

ENGINE_REGISTER(NPCController);

void NPCController::Describe(engine::Fields<NPCController>& fields) {
  fields.Optional("movementData", &NPCController::movementData);
}

void NPCController::OnCreate() {
  // The first state is entered before the agent and the owner are known, and so does nothing.
  AgentController::OnCreate();
  navMeshAgent = GetComponent<engine::NavAgent>();
  if (navMeshAgent) walkingSpeed = navMeshAgent->Speed();
  npc = GetComponent<NPC>();
}

void NPCController::InitState() {
  // The qualifier is needed because inside the class plain `MoveState` is the method. Each state
  // that an order below changes to is added here, so a new order's state belongs here too.
  AddState<characters::MoveState>();
  AddState<MoveToState>();
  AddState<MoveToPlayerState>();
  AddState<MoveToTargetState>();
  AddState<StartSitState>();
  AddState<SitToTargetState>();
  AddState<EndSitState>();
  ChangeState<characters::MoveState>();
}

void NPCController::CheckPosition() {
  // A character on the mesh stays put. Otherwise its record in the level gives both position and
  // rotation; without one it moves to the nearest mesh point and keeps its rotation.
  if (!navMeshAgent || navMeshAgent->IsOnNavMesh()) return;

  if (const Ref<world::LocationData> level = LevelManager::CurrentLevel()) {
    for (const core::NPCObject& record : level->NpcOnScene()) {
      if (!npc || record.GlobalID != npc->GlobalID()) continue;
      GetNode().SetPosition(record.Position);
      GetNode().SetRotation(engine::Euler(record.Rotation));
      return;
    }
  }
  if (const auto nearest = engine::NearestNavPoint(GetNode().Position(), kMeshSearch)) {
    GetNode().SetPosition(*nearest);
  }
}

// Whom it talks to

void NPCController::FaceTowards(Ref<engine::Node> someone) {
  // Stopped first so that two routines do not turn the character at once; passing no one just ends
  // the turning.
  facing.Stop();
  if (!someone || IsOnTheSeat()) return;
  facing = StartRoutine(KeepFacing(someone));
}

bool NPCController::IsOnTheSeat() const {
  const Ref<core::AbstractState> state = CurrentState();
  // The walk up to the player is not included, so an order given then needs no climb down.
  return state.As<StartSitState>() || state.As<SitToTargetState>() || state.As<EndSitState>();
}

engine::Routine NPCController::KeepFacing(Ref<engine::Node> someone) {
  // The walking states halt it meanwhile; the menu opens in the same frame as this begins.
  while (someone && npc && npc->IsDialogue() && !IsOnTheSeat()) {
    const Vector3 toward = engine::Flat(someone->Position() - GetNode().Position());
    if (glm::length(toward) > kFacingReach) {
      const engine::Quaternion rotation = GetNode().Rotation();
      const engine::Quaternion goal = engine::LookRotation(toward);
      const float angle = engine::Angle(rotation, goal);
      // At 60 frames a second a step is 540 / 60 = 9 degrees: with 90 left the share is 0.1, and
      // with 9 or fewer it is 1. An angle of 0 is kept out of the division.
      const float share =
          angle > 0 ? std::min(1.0f, kFacingSpeed * engine::DeltaTime() / angle) : 1;
      GetNode().SetRotation(engine::Slerp(rotation, goal, share));
    }
    co_await engine::NextFrame();
  }
}

// Orders

void NPCController::MoveState() { ChangeState<characters::MoveState>(); }

void NPCController::MoveTo(int locationID, Vector3 position, Vector3 rotation) {
  if (IsOnTheSeat()) {
    // The order is copied into the callback, which may run frames later, after the climb.
    return ClimbDown(
        [this, locationID, position, rotation] { MoveToPoint(locationID, position, rotation); });
  }
  MoveToPoint(locationID, position, rotation);
}

void NPCController::MoveToPoint(int locationID, Vector3 position, Vector3 rotation) {
  const int here = LevelManager::LevelID();
  if (locationID == here) {
    return ChangeState<MoveToState>(MoveToTransition(position, rotation, nullptr));
  }
  // For another location the character walks to the exit and is then removed, and `position` plays
  // no part. Without a way, the present state goes on.
  const Ref<engine::Node> exit = quests::QuestUtility::GetNextLocationPath(here, locationID);
  if (!exit) return engine::LogError("Dont find path to location{}", locationID);
  ChangeState<MoveToState>(MoveToTransition(exit->Position(), rotation, [this] { Remove(); }));
}

void NPCController::Remove() { GetNode().Destroy(); }

void NPCController::MoveToPlayer(std::function<void()> onUpdateProperties) {
  ChangeState<MoveToPlayerState>(
      MoveToPlayerTransition(PlayerManager::GetPlayerController(), std::move(onUpdateProperties)));
}

// Riding on the player

void NPCController::MoveToPlayerAndSit(bool immidiatly) {
  // A routine, since there may be no player yet when the order is given.
  StartRoutine(SitWhenThereIsAPlayer(immidiatly));
}

engine::Routine NPCController::SitWhenThereIsAPlayer(bool immidiatly) {
  while (!PlayerManager::GetPlayerController()) co_await engine::NextFrame();
  if (immidiatly) {
    SitOnPlayer();
  } else {
    ChangeState<MoveToTargetState>(MoveToTargetTransition(
        PlayerManager::GetPlayerController()->StartSitPoint(), [this] { StartSitOnPlayer(); }));
  }
}

void NPCController::StartSitOnPlayer() {
  const Ref<player::PlayerController> player = PlayerManager::GetPlayerController();
  // Looked up again, since the player may have gone during the walk.
  if (!player) return;
  if (npc) npc->SetCanInteract(false);
  ChangeState<StartSitState>(MoveToTargetTransition(player->SitPoint(), [this] { SitOnPlayer(); }));
}

void NPCController::SitOnPlayer() {
  const Ref<player::PlayerController> player = PlayerManager::GetPlayerController();
  if (!player) return;
  // Repeated here because the immediate way does not pass through `StartSitOnPlayer`.
  if (npc) npc->SetCanInteract(false);
  ChangeState<SitToTargetState>(SitToTargetTransition(player->SitPoint()));
}

void NPCController::EndSitOnPlayer() { ClimbDown(nullptr); }

void NPCController::ClimbDown(std::function<void()> then) {
  auto finish = [this, then = std::move(then)] {
    // Has to come before `then`: changed afterwards, the state would replace the order that `then`
    // has just given.
    ChangeState<characters::MoveState>();
    if (npc) {
      npc->UpdateProperties();
      npc->SetCanInteract(true);
    }
    if (then) then();
  };
  const Ref<player::PlayerController> player = PlayerManager::GetPlayerController();
  // With nowhere to climb down to, the climb is skipped, but `then` still runs.
  if (!player || !player->StartSitPoint()) return finish();
  // As the climb's callback, `finish` leaves interaction off until the character is down.
  ChangeState<EndSitState>(MoveToTargetTransition(player->StartSitPoint(), std::move(finish)));
}

}  // namespace characters
