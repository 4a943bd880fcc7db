#pragma once

#include "engine/base/objects/object.h"

namespace core {

class AbstractInput;
class AgentController;
class AnimationController;

/// The arguments of a change of state. A state that needs some has a subclass that carries them.
struct Transition {
  virtual ~Transition() = default;

  /// This record as a `T`; null when the change was made with another kind, or with none.
  template <class T>
  const T* As() const {
    return dynamic_cast<const T*>(this);
  }
};

/// One thing that an agent can be doing. The object serves every visit, so `Enter` must reset it.
class AbstractState : public engine::Object {
 public:
  AbstractState(engine::Ref<AgentController> agentController,
                engine::Ref<AnimationController> animationController)
      : agentController(agentController), animationController(animationController) {}

  /// Each frame, ahead of `Update`. `input` is empty for an agent that has none.
  virtual void Input(engine::Ref<AbstractInput> input) = 0;
  /// `transition` lasts only for this call.
  virtual void Enter(const Transition& transition) = 0;
  virtual void Update() = 0;
  virtual void Exit() = 0;

 protected:
  engine::Ref<AgentController> agentController;
  engine::Ref<AnimationController> animationController;
};

}  // namespace core
