/*
 * Holds an idle character in place and turns a stick, if there were one, into destinations for the
 * agent. `Input` stores the stick and `Update` acts on it, then passes the agent's pace to the
 * animator.
 */
#include "game/characters/movement/states/move_state.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/queries.h"
#include "game/core/agents/abstract_input.h"

namespace characters {
namespace {

constexpr float kMeshSearch = 1000;  ///< How far a stray character looks for the mesh.

}  // namespace

void MoveState::Enter(const core::Transition& /*transition*/) {
  if (const auto agent = Agent()) agent->SetDestination(Body().Position());
}

void MoveState::Input(engine::Ref<core::AbstractInput> input) {
  const engine::Vector2 stick = input ? input->GetMovement() : engine::Vector2();
  movement = {stick.x, 0, stick.y};
}

void MoveState::Update() {
  const auto agent = Agent();
  if (!agent) return;

  if (glm::length(movement) > 0 && agent->IsEnabled()) {
    // A stray agent is set on the mesh first, as its route has to start there.
    if (!agent->IsOnNavMesh()) {
      const auto nearest = engine::NearestNavPoint(Body().Position(), kMeshSearch);
      if (nearest) Body().SetPosition(*nearest);
    }
    // A stick of (0, 1) at (3, 0, 4) aims for (3, 0, 5).
    agent->SetDestination(Body().Position() + movement);
  }
  SetForward();
}

}  // namespace characters
