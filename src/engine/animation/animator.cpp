/*
 * Plays a graph on a figure's joints. Each frame takes at most one transition, advances the
 * playbacks, mixes them into a pose, and then calls `onPosed`, the clip's events and the current
 * state's behaviours. `playbacks` runs from oldest to newest: the last is the current state, and
 * those before it are being faded out. Code called on the way may disable the animator, which
 * empties that list, so it is checked again afterwards.
 */
#include "engine/animation/animator.h"

#include "engine/base/fields/fields.h"
#include "engine/models/clip.h"

namespace engine {
namespace {

/// Turns `joint` so that `end`, which hangs below it, lies in the direction of `point`.
void Aim(Node& joint, const Node& end, Vector3 point) {
  const Vector3 pivot = joint.Position();
  joint.SetRotation(FromToRotation(end.Position() - pivot, point - pivot) * joint.Rotation());
}

/// Brings `foot` as near to `goal` as its leg reaches, with the knee towards `kneeDirection`.
void BendLeg(Node& foot, Vector3 goal, Vector3 kneeDirection) {
  Node& shin = *foot.Parent();
  Node& thigh = *shin.Parent();
  const Vector3 hip = thigh.Position();
  const float upper = glm::distance(hip, shin.Position());
  const float lower = glm::distance(shin.Position(), foot.Position());
  const float reach = Clamp(glm::distance(hip, goal), 1e-4f, upper + lower);

  // The knee is the apex of a triangle whose three sides are known.
  const Vector3 along = Normalized(goal - hip);
  const Vector3 outward = Normalized(kneeDirection - along * glm::dot(kneeDirection, along));
  // By the law of cosines: with an upper part of 3, a lower part of 4 and a reach of 5, the knee
  // lies (25 + 9 - 16) / 10 = 1.8 along the line and 2.4 out from it. A goal nearer than the leg
  // can fold to would put a negative number under the root, hence the 0.
  const float toKnee = (reach * reach + upper * upper - lower * lower) / (2 * reach);
  const float bulge = std::sqrt(std::max(upper * upper - toKnee * toKnee, 0.0f));

  // The thigh goes first, since turning it carries the shin along; the shin is then aimed from its
  // new place.
  Aim(thigh, shin, hip + along * toKnee + outward * bulge);
  Aim(shin, foot, goal);
}

float SecondsOf(const AnimationGraph::BlendPoint& point) {
  // At least one step, so that a clip of no length does not make `Advance` divide by 0.
  return std::max(point.clip->Length() / point.speed, kFixedStep);
}

}  // namespace

ENGINE_REGISTER(Animator);

void Animator::Describe(Fields<Animator>& fields) {
  fields.Required("graph", &Animator::graph);
  fields.Optional("leftFoot", &Animator::leftFoot);
  fields.Optional("rightFoot", &Animator::rightFoot);
}

void Animator::OnCreate() {
  for (const AnimationGraph::State& state : graph->states) {
    // One entry for each state, in the graph's order, so that a state's index serves for both
    // lists.
    behaviours.push_back(DeepCopy(state.behaviours));
  }
}

void Animator::OnDisable() {
  SetAnimating(false);
  // A figure that is being destroyed leaves its state unannounced: the game's code that would hear
  // of it acts on a world that may be going too, as a scene is torn down.
  if (GetNode().IsDying()) {
    isInState = false;
  } else {
    // This comes before the list is cleared, as `LeaveState` looks up the current state in it.
    LeaveState();
  }
  playbacks.clear();
}

std::string_view Animator::StateName() const {
  if (playbacks.empty()) return {};
  return graph->states[playbacks.back().state].name;
}

void Animator::Animate() {
  if (playbacks.empty()) Enter(0, 0);
  TakeTransition();
  // Behaviours and events run the game's code, which may disable the animator.
  if (playbacks.empty()) return;

  // Taken before the advance, so that events are raised for just the stretch that this frame
  // plays.
  const double before = playbacks.back().passes;
  for (Playback& playback : playbacks) Advance(playback);
  PoseJoints();
  onPosed(*this);
  if (playbacks.empty()) return;

  const Playback current = playbacks.back();
  const Blend blend = BlendOf(current);
  const Clip& strongest = *(blend.upperShare < 0.5f ? blend.lower : blend.upper).clip;
  RaiseClipEvents(GetNode(), strongest, before, current.passes);
  for (const auto& behaviour : behaviours[current.state]) {
    if (!playbacks.empty()) behaviour->OnStateUpdate(*this, static_cast<float>(current.passes));
  }
}

void Animator::TakeTransition() {
  for (const AnimationGraph::Transition& transition : graph->transitions) {
    if (playbacks.empty() || !IsOpen(transition)) continue;
    for (const AnimationGraph::Condition& condition : transition.when) {
      // Triggers are cleared before any behaviour is told, so one that a behaviour sets while
      // leaving or entering stays set.
      if (std::ranges::count(graph->triggers, condition.parameter)) {
        SetFloat(Hash(condition.parameter), 0);
      }
    }
    LeaveState();
    if (IsActiveAndEnabled()) Enter(graph->IndexOfState(transition.to), transition.fade);
    return;
  }
}

bool Animator::IsOpen(const AnimationGraph::Transition& transition) const {
  const bool leadsFromHere = transition.from.empty()
                                 ? transition.to != StateName()
                                 : std::ranges::count(transition.from, StateName()) > 0;
  if (!leadsFromHere || playbacks.back().passes < transition.exitTime) return false;
  return std::ranges::all_of(transition.when, [this](const AnimationGraph::Condition& condition) {
    return condition.HoldsFor(Parameter(condition.parameter));
  });
}

void Animator::Enter(int state, float fade) {
  playbacks.push_back({.state = state, .fade = fade});
  isInState = true;
  for (const auto& behaviour : behaviours.at(state)) behaviour->OnStateEnter(*this);
}

void Animator::LeaveState() {
  // The flag falls before the calls, so a behaviour that disables the animator from here does not
  // set off a second round of exits.
  if (!std::exchange(isInState, false)) return;
  for (const auto& behaviour : behaviours[playbacks.back().state]) behaviour->OnStateExit(*this);
}

void Animator::Advance(Playback& playback) const {
  const Blend blend = BlendOf(playback);
  // Both clips share one count of passes, which keeps them in step. Clips of 1 and 0.6 seconds at
  // a share of 0.5 make a pass of 0.8 seconds, so a frame of 0.08 seconds adds 0.1.
  playback.passes +=
      DeltaTime() / Lerp(SecondsOf(blend.lower), SecondsOf(blend.upper), blend.upperShare);
  playback.elapsed += DeltaTime();
}

void Animator::PoseJoints() {
  // Each playback covers those before it, as far as it has faded in.
  float uncovered = 1;
  auto playback = playbacks.rbegin();
  // The newest comes first: with a presence of 0.25 it weighs 0.25 and leaves 0.75 to those before
  // it.
  for (; playback != playbacks.rend() && uncovered > 0; ++playback) {
    const float weight = uncovered * playback->Presence();
    uncovered -= weight;
    const Blend blend = BlendOf(*playback);
    const auto mix = [&](const Clip& clip, float share) {
      rig.Mix(GetNode(), clip, TimeInClip(clip, playback->passes), weight * share);
    };
    mix(*blend.lower.clip, 1 - blend.upperShare);
    mix(*blend.upper.clip, blend.upperShare);
  }
  // If the loop stopped because nothing was left uncovered, the playbacks older than the last one
  // mixed are dropped. If it ran through the whole list, `base()` is its beginning and nothing
  // goes.
  playbacks.erase(playbacks.begin(), playback.base());
  rig.Apply();
}

Animator::Blend Animator::BlendOf(const Playback& playback) const {
  const AnimationGraph::State& state = graph->states[playback.state];
  const float value = Parameter(state.blendBy);
  // With clips at 0 and 1 and a value of 0.25, `upper` ends at 1 and its share is 0.25. At or
  // below the first `at`, both ends are the first clip.
  size_t upper = 0;
  while (upper + 1 < state.clips.size() && state.clips[upper].at < value) ++upper;

  const AnimationGraph::BlendPoint& lower = state.clips.at(upper > 0 ? upper - 1 : 0);
  return {lower, state.clips[upper], InverseLerp(lower.at, state.clips[upper].at, value)};
}

float Animator::Parameter(std::string_view name) const {
  const auto found = parameters.find(Hash(name));
  return found == parameters.end() ? 0 : found->second;
}

void Animator::PlaceFoot(Foot foot, Vector3 position, Quaternion rotation, float weight) {
  if (weight <= 0) return;
  for (const Ref<Node>& joint : GetNode().FindAll(foot == Foot::Left ? leftFoot : rightFoot)) {
    // Worked out before the leg bends, since bending turns the foot along with the shin; for the
    // same reason it is set only afterwards.
    const Quaternion turned = Slerp(joint->Rotation(), rotation, weight);
    BendLeg(*joint, Lerp(joint->Position(), position, weight), turned * kForward);
    joint->SetRotation(turned);
  }
}

}  // namespace engine
