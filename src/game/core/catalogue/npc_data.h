#pragma once

#include <string>
#include <vector>

#include "game/core/catalogue/quest_condition.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace core {

class Item;

/// The four elements, one of which each character belongs to.
enum class ElementNPC { Earth = 0, Water = 1, Air = 2, Fire = 3 };

/// What a gift of one of `items` is worth to a character; may be nothing, or less.
struct CategoryGifts {
  static void Describe(engine::Fields<CategoryGifts>& fields);

  int relationScore = 0;
  std::vector<engine::Ref<Item>> items;
};

/// Who a character is: the key name by which conversations, quests and scripts know it, its
/// template, its gifts and cool-downs, and its quests. The relation itself is the dialogue
/// variable `RelationName()`, saved with the conversations.
///
/// Not built yet: there are none, so nothing reaches these.
class NPCData : public engine::Asset {
 public:
  engine::Ref<engine::Node> Prefab() const { return {}; }
  engine::Ref<QuestCondition> GetQuestByItemIDReward(int /*itemID*/) const { return {}; }

  /// The key name.
  std::string ConversantKeyName() const { return {}; }
  /// The name and description shown, from the "NPC" strings, and the element's name.
  std::string ConversantName() const { return {}; }
  std::string ConversantDesc() const { return {}; }
  std::string Element() const { return {}; }
  ElementNPC ElementKey() const { return ElementNPC::Earth; }
  /// The portrait of its actor in the conversations.
  engine::Ref<engine::Sprite> Icon() const { return {}; }
  engine::Ref<engine::Sprite> InteractiveSprite() const { return {}; }

  /// Where the character lives: a `world::LocationData`.
  engine::Ref<engine::Asset> Location() const { return {}; }
  /// Its own quests, which open as the relation grows: `quests::QuestData`.
  std::vector<engine::Ref<QuestCondition>> Quests() const { return {}; }
  bool CanInteractRelation() const { return false; }
  float MinRelationToOrderQuest() const { return 0; }
  int TalkRelationScore() const { return 0; }

  /// The script variable that holds the relation: the key name followed by "Relation".
  std::string RelationName() const { return ConversantKeyName() + "Relation"; }
  int RelationValue() const { return 0; }
  /// Writes the variable, and nothing else.
  void SetRelation(int /*value*/) const {}
  /// Makes its relation quests follow a new relation, which the caller has already written.
  void UpdateRelation(int /*value*/) const {}
  bool CanAddOrder() const { return false; }
  int GetRelationScore(const engine::Ref<Item>& /*item*/) const { return 0; }

  /// The cool-downs, from its saved record wherever it stands.
  bool CanGift() const { return false; }
  bool CanTalk() const { return false; }
  float GiftTime() const { return 0; }
  float TalkTime() const { return 0; }
};

}  // namespace core
