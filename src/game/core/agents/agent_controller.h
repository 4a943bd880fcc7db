#pragma once

#include <memory>
#include <vector>

#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"
#include "game/core/agents/abstract_state.h"

namespace core {

/// An acting figure, such as the player or a robot. It has a fixed set of states, one of which is
/// current. An override of `OnCreate` or `Update` calls the one here.
class AgentController : public engine::Component {
 public:
  /// After every change, with the state that is then current.
  engine::Signal<AbstractState&> OnChangeState;

  engine::Ref<AbstractInput> Input() const { return input; }
  /// Empty until the first change.
  engine::Ref<AbstractState> CurrentState() const { return currentState; }

  /// The first of its states that is a `T`, if any.
  template <class T>
  engine::Ref<T> GetState() const {
    for (const auto& state : states) {
      if (T* found = dynamic_cast<T*>(state.get())) return found;
    }
    return {};
  }

  /// Exits the current state and enters the `T` at once, even if that is the same one.
  /// Throws, and changes nothing, when the agent has no such state.
  template <class T>
  void ChangeState(const Transition& transition = {}) {
    SwitchTo(*GetState<T>(), transition);
  }

 protected:
  void OnCreate() override;
  void Update() override;

  /// Adds the states and makes the first change.
  virtual void InitState() {}

  /// Makes a `T(agent, animationController, extras...)`.
  template <class T, class... Extras>
  void AddState(Extras&&... extras) {
    states.push_back(
        std::make_unique<T>(this, animationController, std::forward<Extras>(extras)...));
  }

  // Both are on the same node, if the agent has them.
  engine::Ref<AbstractInput> input;
  engine::Ref<AnimationController> animationController;

 private:
  void SwitchTo(AbstractState& state, const Transition& transition);

  std::vector<std::unique_ptr<AbstractState>> states;
  engine::Ref<AbstractState> currentState;
};

}  // namespace core
