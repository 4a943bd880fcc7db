#pragma once

#include "game/core/agents/abstract_state.h"

namespace engine {
class NavAgent;
class Node;
}  // namespace engine

namespace characters {

class NPC;
class NPCController;

/// What the states of a character share: the way to its controller, owner, agent and animator.
class NPCState : public core::AbstractState {
 public:
  using AbstractState::AbstractState;

  void Input(engine::Ref<core::AbstractInput> /*input*/) override {}
  void Exit() override {}

  /// Its agent controller, as what it is; empty for any other.
  engine::Ref<NPCController> GetNPCController() const;

 protected:
  NPCController& Controller() const;
  /// Empty for a character without one.
  engine::Ref<engine::NavAgent> Agent() const;
  engine::Ref<NPC> Owner() const;
  engine::Node& Body() const;

  // Nothing happens without an animator.
  void SetFloat(int hash, float value) const;
  void SetInt(int hash, int value) const;
  void SetBool(int hash, bool value) const;
  /// Sets "Forward" to the agent's pace, in units a second.
  void SetForward() const;

  /// Stops the agent or lets it go on; nothing without one.
  void SetAgentStopped(bool value) const;
  void SetAgentEnabled(bool value) const;
  /// Units a second.
  void SetAgentSpeed(float value) const;
};

}  // namespace characters
