#pragma once

#include "engine/assets/asset.h"

namespace engine {
class Node;
}

namespace quests {
class QuestData;
}

namespace characters {

/// Who a character is. Not built yet: there are none.
class NPCData : public engine::Asset {
 public:
  engine::Ref<engine::Node> Prefab() const { return {}; }
  engine::Ref<quests::QuestData> GetQuestByItemIDReward(int /*itemID*/) const { return {}; }
};

}  // namespace characters
