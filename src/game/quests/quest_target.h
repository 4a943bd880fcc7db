#pragma once

#include "engine/base/math.h"
#include "engine/base/object.h"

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
