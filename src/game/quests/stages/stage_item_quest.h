#pragma once

#include "game/core/items/fast_item.h"
#include "game/quests/quest_utility.h"
#include "game/quests/stages/stage_quest.h"

namespace core {
class NPCData;
class QuestCondition;
}  // namespace core

namespace quests {

/// A step that asks the player to hold items. The containers of the base count for every quest
/// but a character's order. It is asked again every second while it is current.
class StageItemQuest : public StageQuest {
 public:
  StageItemQuest(std::string questName, Data questData, std::vector<core::FastItem> items);

  bool IsComplited() const override;
  void UpdateStage() override;
  std::vector<ProgressStage> ToStringList() const override;

  const std::vector<core::FastItem>& Items() const { return items; }
  /// The first stack of which the player holds too few.
  core::FastItem GetCurrentItem() const;
  /// The character who will give one of the items only to a closer friend, if there is one,
  engine::Ref<core::NPCData> IsNeedIncressNPCRelation() const { return isNeedIncressNPCRelation; }
  /// and the quest of theirs that gives it.
  engine::Ref<core::QuestCondition> IsNeedIncressNPCQuestRelation() const {
    return isNeedIncressNPCQuestRelation;
  }

 private:
  int HeldCount(const core::FastItem& stack) const;

  std::vector<core::FastItem> items;
  std::vector<ItemInteractiveObject> itemInteractiveObjects;  ///< One for each stack.
  engine::Ref<core::NPCData> isNeedIncressNPCRelation;
  engine::Ref<core::QuestCondition> isNeedIncressNPCQuestRelation;
};

}  // namespace quests
