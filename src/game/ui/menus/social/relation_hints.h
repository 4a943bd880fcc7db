#pragma once

// What the current quest asks of the player's friendships, for the screens that hint at it.

#include "engine/base/objects/object.h"

namespace core {
class NPCData;
class QuestCondition;
}  // namespace core

namespace ui {

/// Whether the tracked quest is to reach a relation with someone.
bool IsCurrentRelationQuest();
/// The character whose closer friendship would give an item that the tracked quest asks for.
engine::Ref<core::NPCData> CharacterToBefriend();
/// The quest of that character which gives the item.
engine::Ref<core::QuestCondition> QuestToUnlock();

}  // namespace ui
