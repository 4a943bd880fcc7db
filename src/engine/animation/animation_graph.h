#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

class Animator;
class Clip;

/// Code that is told about one state of a graph. Every animator has copies of its own.
/// Normalised time counts passes through the state's clip: 0 at its start, 1 at its first end.
class StateBehaviour : public Object {
 public:
  virtual void OnStateEnter(Animator& /*animator*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, float /*normalizedTime*/) {}
  /// As the fade to the next state begins, or when the animator is disabled.
  virtual void OnStateExit(Animator& /*animator*/) {}
};

/// The states of an `Animator` and the ways between them. The first state is where it starts.
///
///     AnimationGraph {
///       parameters = { "Speed", "Crouch" }, triggers = { "Wave" },
///       states = {
///         { name = "Move", blendBy = "Speed", clips = { { clip = idle }, { clip = run, at = 1 } }
///         }, { name = "Wave", clips = { { clip = wave } } },
///       },
///       transitions = {
///         { from = { "Move" }, to = "Wave", when = { { parameter = "Wave" } } },
///         { from = { "Wave" }, to = "Move", exitTime = 0.9 },
///       },
///     }
class AnimationGraph : public Asset {
 public:
  struct BlendPoint {
    static void Describe(Fields<BlendPoint>& fields);

    Ref<Clip> clip;
    float at = 0;     ///< The value of the state's `blendBy` at which it plays alone.
    float speed = 1;  ///< A factor on the clip's own pace.
  };

  struct State {
    static void Describe(Fields<State>& fields);

    std::string name;
    std::vector<BlendPoint> clips;  ///< By rising `at`. Neighbours blend, and keep in step.
    std::string blendBy;            ///< A parameter; needed with more than one clip.
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
  };

  /// Holds when the parameter meets every bound that is given. With none, when it is not 0.
  /// False is 0, and true and a set trigger are 1.
  struct Condition {
    static void Describe(Fields<Condition>& fields);
    bool HoldsFor(float value) const;

    std::string parameter;
    std::optional<float> equals;
    std::optional<float> above;
    std::optional<float> below;
  };

  /// The first in the list that is open is taken, at most one a frame. It clears its triggers.
  struct Transition {
    static void Describe(Fields<Transition>& fields);

    std::vector<std::string> from;  ///< Empty for any state but `to`.
    std::string to;
    std::vector<Condition> when;
    float exitTime = 0;  ///< The normalised time before which it stays shut.
    float fade = 0.15f;  ///< Seconds.
  };

  static void Describe(Fields<AnimationGraph>& fields);
  void Validate(Problems& problems) const override;

  /// -1 when there is no such state.
  int IndexOfState(std::string_view name) const;

  std::vector<std::string> parameters;  ///< Floats, ints and bools. All start at 0.
  std::vector<std::string> triggers;    ///< These stay set until a transition uses them.
  std::vector<State> states;
  std::vector<Transition> transitions;
};

}  // namespace engine
