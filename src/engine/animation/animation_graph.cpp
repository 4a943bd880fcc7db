/*
 * Binds the parts of an animation graph to their field names and checks the graph as a whole.
 * `Validate` looks for mistakes that an `Animator` would otherwise meet while playing: no state to
 * start in, clips out of order, names that lead nowhere. It gathers the problems it finds instead
 * of stopping at the first.
 */
#include "engine/animation/animation_graph.h"

#include "engine/base/fields/fields.h"
#include "engine/models/clip.h"

namespace engine {

ENGINE_REGISTER(AnimationGraph);

void AnimationGraph::BlendPoint::Describe(Fields<BlendPoint>& fields) {
  fields.Required("clip", &BlendPoint::clip);
  fields.Optional("at", &BlendPoint::at);
  fields.Optional("speed", &BlendPoint::speed);
}

void AnimationGraph::State::Describe(Fields<State>& fields) {
  fields.Required("name", &State::name);
  fields.Required("clips", &State::clips);
  fields.Optional("blendBy", &State::blendBy);
  fields.Optional("behaviours", &State::behaviours);
}

void AnimationGraph::Condition::Describe(Fields<Condition>& fields) {
  fields.Required("parameter", &Condition::parameter);
  fields.Optional("equals", &Condition::equals);
  fields.Optional("above", &Condition::above);
  fields.Optional("below", &Condition::below);
}

bool AnimationGraph::Condition::HoldsFor(float value) const {
  if (!equals && !above && !below) return value != 0;
  // The bounds are strict: with `above` 0.5 and `below` 1, a value of 0.7 holds, but 0.5 and 1 do
  // not. `equals` compares exactly.
  return (!equals || value == *equals) && (!above || value > *above) && (!below || value < *below);
}

void AnimationGraph::Transition::Describe(Fields<Transition>& fields) {
  fields.Optional("from", &Transition::from);
  fields.Required("to", &Transition::to);
  fields.Optional("when", &Transition::when);
  fields.Optional("exitTime", &Transition::exitTime);
  fields.Optional("fade", &Transition::fade);
}

void AnimationGraph::Describe(Fields<AnimationGraph>& fields) {
  fields.Optional("parameters", &AnimationGraph::parameters);
  fields.Optional("triggers", &AnimationGraph::triggers);
  fields.Required("states", &AnimationGraph::states);
  fields.Optional("transitions", &AnimationGraph::transitions);
}

void AnimationGraph::Validate(Problems& problems) const {
  const auto checkParameter = [&](const std::string& name) {
    // A name in neither list would quietly read as 0 in the animator, and one in both would be
    // cleared like a trigger when a transition uses it.
    if (std::ranges::count(parameters, name) + std::ranges::count(triggers, name) != 1) {
      problems.push_back(fmt::format("\"{}\" must be listed once as a parameter or trigger", name));
    }
  };
  const auto checkState = [&](const std::string& name) {
    if (IndexOfState(name) < 0) problems.push_back(fmt::format("there is no state \"{}\"", name));
  };

  if (states.empty()) problems.push_back("a graph needs a state");
  for (const State& state : states) {
    // `Animator::BlendOf` walks up the clips to the first `at` that is not below the value, so it
    // relies on this order. Equal values of `at` pass.
    if (state.clips.empty() || !std::ranges::is_sorted(state.clips, {}, &BlendPoint::at)) {
      problems.push_back(fmt::format("the state \"{}\" needs clips, by rising `at`", state.name));
    }
    // A single clip has nothing to blend with, so its `blendBy` goes unchecked.
    if (state.clips.size() > 1) checkParameter(state.blendBy);
  }
  for (const Transition& transition : transitions) {
    std::ranges::for_each(transition.from, checkState);
    checkState(transition.to);
    for (const Condition& condition : transition.when) checkParameter(condition.parameter);
  }
}

int AnimationGraph::IndexOfState(std::string_view name) const {
  // Of two states with the same name, the first is found.
  const auto found = std::ranges::find(states, name, &State::name);
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

}  // namespace engine
