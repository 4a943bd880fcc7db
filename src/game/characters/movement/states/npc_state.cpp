/*
 * Gives the states their way to the controller, and through it to the agent, the owner and the
 * body. The agent is asked for at each call rather than kept, and the setters do nothing where the
 * agent or animator they address is missing.
 */
#include "game/characters/movement/states/npc_state.h"

#include "engine/navigation/nav_agent.h"
#include "game/characters/movement/npc_controller.h"
#include "game/characters/npc.h"
#include "game/core/agents/animation_controller.h"
#include "game/player/animation_hashes.h"

namespace characters {

engine::Ref<NPCController> NPCState::GetNPCController() const {
  return agentController.As<NPCController>();
}

// The result of the cast is not checked, so these states must belong to an `NPCController`.
// `Agent`, `Owner` and `Body` rest on this too.
NPCController& NPCState::Controller() const { return *GetNPCController(); }

engine::Ref<engine::NavAgent> NPCState::Agent() const { return Controller().Agent(); }

engine::Ref<NPC> NPCState::Owner() const { return Controller().GetNPC(); }

engine::Node& NPCState::Body() const { return Controller().GetNode(); }

void NPCState::SetFloat(int hash, float value) const {
  if (animationController) animationController->SetFloat(hash, value);
}

void NPCState::SetInt(int hash, int value) const {
  if (animationController) animationController->SetInt(hash, value);
}

void NPCState::SetBool(int hash, bool value) const {
  if (animationController) animationController->SetBool(hash, value);
}

// Only the size of the velocity counts, not its direction: (3, 0, 4) gives 5. Without an agent the
// animator keeps its last value.
void NPCState::SetForward() const {
  const engine::Ref<engine::NavAgent> agent = Agent();
  if (agent) SetFloat(player::AnimationHashes::kMovementForward, glm::length(agent->Velocity()));
}

// Stopping is the lighter means, for a walker that is to wait; a character that hangs from a seat
// has its agent disabled instead.
void NPCState::SetAgentStopped(bool value) const {
  if (const engine::Ref<engine::NavAgent> agent = Agent()) agent->SetIsStopped(value);
}

void NPCState::SetAgentEnabled(bool value) const {
  if (const engine::Ref<engine::NavAgent> agent = Agent()) agent->SetEnabled(value);
}

void NPCState::SetAgentSpeed(float value) const {
  if (const engine::Ref<engine::NavAgent> agent = Agent()) agent->SetSpeed(value);
}

}  // namespace characters
