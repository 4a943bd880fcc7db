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

  /// Not built yet: the name by which quests and scripts know the character.
  std::string ConversantName() const { return {}; }
  /// Not built yet: the portrait.
  engine::Ref<engine::Sprite> Icon() const { return {}; }
  /// The script variable that holds the relation: the key name followed by "Relation".
  std::string RelationName() const { return ConversantName() + "Relation"; }
  /// Not built yet: what a new relation opens and closes. The variable is already written.
  void UpdateRelation(int /*value*/) const {}
};

}  // namespace core
