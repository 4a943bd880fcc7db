#pragma once

#include <string>

#include "game/core/catalogue/quest_condition.h"

namespace engine {
class Node;
}

namespace core {

/// Who a character is. Not built yet: there are none.
class NPCData : public engine::Asset {
 public:
  engine::Ref<engine::Node> Prefab() const { return {}; }
  /// The key name by which quests, orders and scripts know the character.
  std::string ConversantName() const { return {}; }
  engine::Ref<QuestCondition> GetQuestByItemIDReward(int /*itemID*/) const { return {}; }
};

}  // namespace core
