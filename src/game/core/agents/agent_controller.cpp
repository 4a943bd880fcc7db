#include "game/core/agents/agent_controller.h"

#include "game/core/agents/abstract_input.h"
#include "game/core/agents/animation_controller.h"

namespace core {

void AgentController::OnCreate() {
  input = GetComponent<AbstractInput>();
  animationController = GetComponent<AnimationController>();
  InitState();
}

void AgentController::Update() {
  if (!currentState) return;
  currentState->Input(input);
  // The input may have changed the state, and the new one then updates in this frame.
  currentState->Update();
}

void AgentController::SwitchTo(AbstractState& state, const Transition& transition) {
  if (currentState) currentState->Exit();
  currentState = &state;
  state.Enter(transition);
  OnChangeState(*currentState);
}

}  // namespace core
