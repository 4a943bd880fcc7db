#pragma once

#include <string>

#include "game/core/catalogue/quest_condition.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace core {

/// Who a character is. Not built yet: there are none.
class NPCData : public engine::Asset {
 public:
  engine::Ref<engine::Node> Prefab() const { return {}; }
  engine::Ref<QuestCondition> GetQuestByItemIDReward(int /*itemID*/) const { return {}; }
  /// Not built yet: the portrait.
  engine::Ref<engine::Sprite> Icon() const { return {}; }
  /// Not built yet: the name, in the current language.
  std::string ConversantName() const { return {}; }
  /// Not built yet: the script variable that holds the character's relation.
  std::string RelationName() const { return {}; }
};

}  // namespace core
