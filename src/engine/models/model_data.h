#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/models/geometry.h"
#include "engine/models/motion.h"

namespace engine {

struct ModelNode {
  static constexpr int kNoParent = -1;

  std::string name;        ///< Unique within the model.
  int parent = kNoParent;  ///< The index of an earlier node.
  Vector3 position;
  Quaternion rotation;
  Vector3 scale{1};
  Geometry geometry;                   ///< Has no parts when the node is only a joint or a marker.
  std::vector<std::string> materials;  ///< The name of each part's material.
};

/// What a model file holds, in the engine's axes and colours.
struct ModelData {
  std::vector<ModelNode> nodes;  ///< Parents come before their children.
  std::vector<Motion> motions;

  /// These give none for an unknown name.
  const ModelNode* FindNode(std::string_view name) const;
  const Motion* FindMotion(std::string_view name) const;
};

/// Reads binary glTF 2.0, or the text form with its data embedded. Throws `Error` for a broken
/// file.
///
/// glTF is right-handed, so X is mirrored. A material's base colour goes into the vertex colours.
/// An animation's "extras" may hold `"loop": true` and `"events": [{"name": ..., "time": ...}]`.
ModelData ReadGltf(std::string_view bytes);

}  // namespace engine
