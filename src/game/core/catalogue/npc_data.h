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
struct NPCObject;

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
/// A caller that changes the relation writes the variable and then calls `UpdateRelation`: talks
/// and scripts keep it at 0 or above, a gift adds its worth as it is.
class NPCData : public engine::Asset {
 public:
  static void Describe(engine::Fields<NPCData>& fields);

  /// The character's template, whose `NPC` holds its global id.
  engine::Ref<engine::Node> Prefab() const { return prefab; }
  /// The first of its quests whose reward holds that item.
  engine::Ref<QuestCondition> GetQuestByItemIDReward(int itemID) const;
  const std::vector<engine::Ref<QuestCondition>>& Quests() const { return quests; }

  /// The key name: its actor in the conversations, the start of its conversations' titles and of
  /// its relation variable, and the key of its name in the "NPC" strings.
  std::string ConversantKeyName() const { return conversantName; }
  /// The name and description shown, from the "NPC" strings, and the element's name.
  std::string ConversantName() const;
  std::string ConversantDesc() const;
  std::string Element() const;
  ElementNPC ElementKey() const { return element; }
  /// The portrait of its actor in the conversations; none without one.
  engine::Ref<engine::Sprite> Icon() const;
  engine::Ref<engine::Sprite> InteractiveSprite() const { return interactiveSprite; }
  /// A location's data. Nothing reads `Location`; the character is first met at `StartLocation`.
  engine::Ref<engine::Asset> Location() const { return location; }
  engine::Ref<engine::Asset> StartLocation() const { return startLocation; }

  int CoolDawnGiftPerSecond() const { return coolDawnGiftPerSecond; }
  int CoolDawnTalkPerSecond() const { return coolDawnTalkPerSecond; }
  int TalkRelationScore() const { return talkRelationScore; }
  /// Whether it keeps a relation: takes gifts and talks, and shows hearts.
  bool CanInteractRelation() const { return canInteractRelation; }
  float MinRelationToOrderQuest() const { return minRelationToOrderQuest; }

  /// The script variable that holds the relation: the key name followed by "Relation".
  std::string RelationName() const { return ConversantKeyName() + "Relation"; }
  int RelationValue() const;
  /// Writes the variable, and nothing else.
  void SetRelation(int value) const;
  /// Makes its relation quests follow a new relation, which the caller has already written: below
  /// a quest's minimum it is withdrawn, at or above it an unassigned one becomes active. Then the
  /// quests look again.
  void UpdateRelation(int value) const;
  /// Whether it is friend enough to give orders.
  bool CanAddOrder() const {
    return minRelationToOrderQuest <= static_cast<float>(RelationValue());
  }
  /// What a gift of the item is worth: the score of the first category that holds it.
  int GetRelationScore(const engine::Ref<Item>& item) const;

  /// The cool-downs, from its saved record wherever it stands. Without a record it can take no
  /// gift and no talk, and no time is left.
  bool CanGift() const;
  bool CanTalk() const;
  /// Seconds until the next gift or talk: positive while the cool-down runs.
  float GiftTime() const;
  float TalkTime() const;

 private:
  std::string conversantName;
  std::string conversantDesc;  ///< A key of the "NPC" strings.
  ElementNPC element = ElementNPC::Earth;
  engine::Ref<engine::Node> prefab;
  engine::Ref<engine::Sprite> interactiveSprite;  ///< On the action button.
  engine::Ref<engine::Asset> location;
  engine::Ref<engine::Asset> startLocation;
  int coolDawnGiftPerSecond = 7200;  ///< Seconds between two gifts,
  int coolDawnTalkPerSecond = 7200;  ///< and between two talks that raise the relation.
  int talkRelationScore = 5;         ///< What a talk adds.
  bool canInteractRelation = true;
  float minRelationToOrderQuest = 0;
  int defoultRelationScore = 1;  ///< What a gift in no category is worth.
  std::vector<CategoryGifts> categoryGifts;
  std::vector<engine::Ref<QuestCondition>> quests;
};

}  // namespace core
