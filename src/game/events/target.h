#pragma once

#include <string>

#include "engine/base/objects/object.h"
#include "engine/base/values/math.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace events {

/// Asks the marker layer for a marker over a node. Name the members that matter:
/// `Target{.ID = id, .Transform = node, .Offset = offset}`.
struct Target {
  static constexpr int kNotShown = -1;

  std::string ID;                       ///< A marker is updated and hidden by this key.
  engine::Ref<engine::Sprite> Icon;     ///< Empty for a plain marker.
  engine::Ref<engine::Node> Transform;  ///< What the marker follows.
  engine::Vector3 Offset;               ///< From that node's position.
  float Time = kNotShown;               ///< Seconds that have passed on the marker's timer.
  float MaxTime = kNotShown;            ///< Seconds that the timer started with.
  int Count = kNotShown;
  bool IsError = false;  ///< Something is wrong there, such as a station out of fuel.
};

}  // namespace events
