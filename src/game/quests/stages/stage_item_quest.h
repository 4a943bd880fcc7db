#pragma once

#include "game/core/items/fast_item.h"
#include "game/quests/stages/stage_quest.h"

namespace core {
class NPCData;
}  // namespace core

namespace quests {

/// A step that asks for items. Not built yet: all of it.
class StageItemQuest : public StageQuest {
 public:
  /// The first stack of which the player holds too few.
  core::FastItem GetCurrentItem() const { return core::FastItem::None(); }
  /// The character who will give one of the items only to a closer friend, if there is one.
  engine::Ref<core::NPCData> IsNeedIncressNPCRelation() const { return {}; }
};

}  // namespace quests
