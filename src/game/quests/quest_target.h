#pragma once

#include "engine/base/objects/object.h"
#include "engine/base/values/math.h"

namespace engine {
class Node;
}

namespace quests {

/// Where the tracked quest sends the player.
struct QuestTarget {
  engine::Ref<engine::Node> Transform;
  engine::Vector3 Offset;  ///< From that node's position to the marker.
};

}  // namespace quests
