#pragma once

#include <string>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "engine/models/model_data.h"

namespace content {

/// The keys of one joint, relative to its pose in the model. Each is x, y, z and a time.
struct KeyedJoint {
  static void Describe(engine::Fields<KeyedJoint>& fields);

  std::string joint;
  std::vector<engine::Vector4> move;
  std::vector<engine::Vector4> turn;  ///< Euler degrees, so that a key can be a whole turn away.
  std::vector<engine::Vector4> scale;
};

/// A clip as its author gives it: a few keys, which the joints ease through.
struct KeyedClip {
  static void Describe(engine::Fields<KeyedClip>& fields);

  /// Throws for a joint that `model` lacks.
  engine::Motion Bake(const engine::ModelData& model) const;

  std::string name;
  float length = 0;
  bool loop = false;
  bool linear = false;  ///< No easing; for wheels.
  std::vector<KeyedJoint> joints;
  std::vector<engine::ClipEvent> events;
};

}  // namespace content
