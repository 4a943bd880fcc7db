#pragma once

#include <string>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/values/math.h"

namespace engine {

/// Values at rising times, in seconds. Between two keys the value changes evenly; before the first
/// and after the last it holds.
template <class T>
struct Keys {
  std::vector<float> times;
  std::vector<T> values;

  bool IsEmpty() const { return times.empty(); }

  /// `fallback` when there are no keys.
  T Sample(float time, const T& fallback) const;
};

/// The local transform of one joint over time. What has no keys is left as it is.
struct JointTrack {
  std::string joint;  ///< The name of its node, which is unique within a model.
  Keys<Vector3> position;
  Keys<Quaternion> rotation;
  Keys<Vector3> scale;
};

/// A moment of a clip that the game waits for, such as the blow of an axe.
struct ClipEvent {
  static void Describe(Fields<ClipEvent>& fields);

  std::string name;
  float time = 0;  ///< Seconds from the clip's start.
};

/// One keyed movement of a jointed model, as a plain value.
struct Motion {
  std::string name;
  float length = 0;  ///< Seconds.
  bool isLooping = false;
  std::vector<JointTrack> tracks;
  std::vector<ClipEvent> events;  ///< In order of time.
};

}  // namespace engine
