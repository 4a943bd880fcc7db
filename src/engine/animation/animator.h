#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/animation_graph.h"
#include "engine/animation/rig.h"

namespace engine {

enum class Foot { Left, Right };

/// Runs an `AnimationGraph` on the joints below its node. An event of a clip calls the action of
/// that name on the node's components. It starts afresh each time it is enabled.
class Animator : public Animated {
 public:
  static void Describe(Fields<Animator>& fields);

  /// The number by which code names a parameter.
  static constexpr int Hash(std::string_view name) {
    unsigned hash = 2166136261u;  // FNV-1a
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
  }

  // Setting a parameter that the graph does not have is harmless.
  void SetFloat(int hash, float value) { parameters[hash] = value; }
  void SetInt(int hash, int value) { SetFloat(hash, static_cast<float>(value)); }
  void SetBool(int hash, bool value) { SetFloat(hash, value ? 1 : 0); }
  void SetTrigger(int hash) { SetFloat(hash, 1); }
  /// A parameter as last set, bools and triggers as 0 or 1; 0 when it never was.
  float GetFloat(int hash) const {
    const auto found = parameters.find(hash);
    return found == parameters.end() ? 0 : found->second;
  }

  /// The state that is playing or fading in; empty before the first frame.
  std::string_view StateName() const;

  /// Bends a leg so that its foot takes a pose in the world, by `weight` from 0 to 1. The knee
  /// points where the toes do. It lasts for one frame, so call it from `onPosed`.
  void PlaceFoot(Foot foot, Vector3 position, Quaternion rotation, float weight = 1);

  /// Each frame, once the clips have posed the joints.
  Signal<Animator&> onPosed;

 protected:
  void OnCreate() override;
  void OnEnable() override { SetAnimating(true); }
  void OnDisable() override;

 private:
  struct Playback {
    int state = 0;
    double passes = 0;
    float fade = 0;     ///< The seconds over which it fades in.
    float elapsed = 0;  ///< Seconds since it began.

    float Presence() const { return elapsed >= fade ? 1 : elapsed / fade; }
  };

  /// The one or two clips that a state is playing.
  struct Blend {
    const AnimationGraph::BlendPoint& lower;
    const AnimationGraph::BlendPoint& upper;
    float upperShare = 0;
  };

  void Animate() override;
  void TakeTransition();
  bool IsOpen(const AnimationGraph::Transition& transition) const;
  void Enter(int state, float fade);
  void LeaveState();
  void Advance(Playback& playback) const;
  void PoseJoints();
  Blend BlendOf(const Playback& playback) const;
  float Parameter(std::string_view name) const;

  Ref<AnimationGraph> graph;
  /// The joints of the feet. The shin and the thigh are a foot's parent and grandparent.
  std::string leftFoot = "LeftFoot";
  std::string rightFoot = "RightFoot";

  std::map<int, float> parameters;
  std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  ///< By state.
  std::vector<Playback> playbacks;  ///< The last is the current state; the others fade out.
  bool isInState = false;  ///< Its behaviours have been told of the entry and not the exit.
  Rig rig;
};

}  // namespace engine
