#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class Clip;

/// Poses the joints below a node from a mix of clips. A track moves every node that has its joint's
/// name, so that several outfits or figures can share one rig; but not those of a figure with an
/// animator of its own that lies below, as a rider carried on a seat. A joint that one clip of the
/// mix has no keys for takes, from that clip, the pose it had when it was first met.
class Rig {
 public:
  /// Mixes a moment of `clip` into the next pose. Only the proportions of the weights matter.
  void Mix(Node& root, const Clip& clip, float time, float weight = 1);

  /// Sets the mixed pose on the joints, and begins a new mix.
  void Apply();

 private:
  struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };

  struct Joint {
    Ref<Node> node;
    Pose rest;
    Pose mixed;
    // What no clip has keys for is left to the code.
    bool movesPosition = false;
    bool movesRotation = false;
    bool movesScale = false;
  };

  /// For each joint, the index of the clip's track that moves it, or -1.
  const std::vector<int>& TracksOf(Node& root, const Clip& clip);

  std::vector<Joint> joints;
  std::map<Identity, std::vector<int>> tracksByClip;
  float mixedWeight = 0;
};

/// Calls, on every component of `node` that has it, the action named by each event of `clip` from
/// `from` up to but not including `to`. Both count passes through the clip: 2.5 is half way
/// through the third.
void RaiseClipEvents(Node& node, const Clip& clip, double from, double to);

/// The time within `clip` after that many passes through it.
float TimeInClip(const Clip& clip, double passes);

}  // namespace engine
