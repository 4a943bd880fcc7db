/*
 * Blends clips into poses for the joints below a node, and finds the events that a stretch of
 * playing crosses. Each Mix folds one more clip into a running average kept in the joints, and
 * Apply writes the result to the nodes and clears the total weight for the next round. Joints are
 * looked up by name when a clip is first mixed; after that its list of tracks, parallel to the
 * joints, is reused.
 */
#include "engine/animation/rig.h"

#include "engine/animation/animator.h"
#include "engine/base/fields/action_call.h"
#include "engine/models/clip.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

constexpr int kNoTrack = -1;

/// Whether `node` is a joint of `root`'s own figure, and not of another that it carries, as the
/// player does a rider on the seat: that one has an animator of its own.
bool IsOwnJoint(const Node& node, const Node& root) {
  // Starts at the node itself and ends before `root`, whose own animator therefore does not count.
  for (const Node* at = &node; at != nullptr && at != &root; at = at->Parent().Get()) {
    if (at->Get<Animator>()) return false;
  }
  return true;
}

}  // namespace

const std::vector<int>& Rig::TracksOf(Node& root, const Clip& clip) {
  const auto [entry, isNew] = tracksByClip.try_emplace(clip.GetIdentity());
  std::vector<int>& tracks = entry->second;

  for (int index = 0; isNew && index < std::ssize(clip.Tracks()); ++index) {
    const JointTrack& track = clip.Tracks()[index];
    for (const Ref<Node>& node : root.FindAll(track.joint)) {
      if (!IsOwnJoint(*node, root)) continue;
      auto joint = std::ranges::find(joints, node, &Joint::node);
      if (joint == joints.end()) {
        const Pose rest{node->LocalPosition(), node->LocalRotation(), node->LocalScale()};
        // The mix starts at rest too, so clips mixed earlier in this round count as having left a
        // newly met joint at rest.
        joint = joints.insert(joints.end(), {node, rest, rest});
      }
      joint->movesPosition |= !track.position.IsEmpty();
      joint->movesRotation |= !track.rotation.IsEmpty();
      joint->movesScale |= !track.scale.IsEmpty();
      tracks.resize(joints.size(), kNoTrack);
      tracks[joint - joints.begin()] = index;
    }
  }
  // Other clips may have added joints since this list was made; the new places get no track.
  tracks.resize(joints.size(), kNoTrack);
  return tracks;
}

void Rig::Mix(Node& root, const Clip& clip, float time, float weight) {
  if (weight <= 0) return;
  mixedWeight += weight;
  // A running average: weights 1, 1 and 2 give shares of 1, 1/2 and 1/2, which leaves the clips
  // with 1/4, 1/4 and 1/2. The first share is 1, so nothing of the last round's pose remains.
  const float share = weight / mixedWeight;

  const std::vector<int>& tracks = TracksOf(root, clip);
  for (size_t index = 0; index < joints.size(); ++index) {
    Joint& joint = joints[index];
    Pose pose = joint.rest;
    if (tracks[index] != kNoTrack) {
      const JointTrack& track = clip.Tracks()[tracks[index]];
      pose = {track.position.Sample(time, pose.position),
              track.rotation.Sample(time, pose.rotation), track.scale.Sample(time, pose.scale)};
    }
    if (share < 1) {
      pose = {Lerp(joint.mixed.position, pose.position, share),
              Slerp(joint.mixed.rotation, pose.rotation, share),
              Lerp(joint.mixed.scale, pose.scale, share)};
    }
    joint.mixed = pose;
  }
}

void Rig::Apply() {
  // With nothing mixed since the last call, the joints are left alone.
  if (std::exchange(mixedWeight, 0) == 0) return;
  for (const Joint& joint : joints) {
    if (!joint.node) continue;
    if (joint.movesPosition) joint.node->SetLocalPosition(joint.mixed.position);
    if (joint.movesRotation) joint.node->SetLocalRotation(joint.mixed.rotation);
    if (joint.movesScale) joint.node->SetLocalScale(joint.mixed.scale);
  }
}

void RaiseClipEvents(Node& node, const Clip& clip, double from, double to) {
  if (clip.Length() <= 0) return;
  const double firstPass = clip.IsLooping() ? std::floor(from) : 0;
  const double lastPass = clip.IsLooping() ? std::floor(to) : 0;

  // From the pass before, whose event at the very end falls on the start of this one.
  for (double pass = std::max(firstPass - 1, 0.0); pass <= lastPass; ++pass) {
    for (const ClipEvent& event : clip.Events()) {
      // From 2.0 to 2.1 in a looping clip, an event at its very end has its moment, 2, in pass 1.
      const double moment = pass + event.time / clip.Length();
      if (moment < from || moment >= to) continue;
      for (const Ref<Component>& component : node.GetAll<Component>()) {
        ActionCall{component, event.name}();
      }
    }
  }
}

float TimeInClip(const Clip& clip, double passes) {
  // After 2.5 passes a looping clip is half way through, and any other rests at its end.
  const double share = clip.IsLooping() ? passes - std::floor(passes) : std::min(passes, 1.0);
  return static_cast<float>(share) * clip.Length();
}

}  // namespace engine
