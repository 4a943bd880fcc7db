/*
 * Maps quest records and their character movements to named fields for storage. Lists and nested
 * records, such as the movements and the letter, sit inside the quest's own record. The keys
 * repeat the member names letter for letter, odd spellings included, so renaming a key cuts it off
 * from quests already saved.
 */
#include "game/core/records/quest_data_json.h"

#include "engine/base/fields/fields.h"

namespace core {

void NPCMovementJSON::Describe(engine::Fields<NPCMovementJSON>& fields) {
  fields.Optional("NPCName", &NPCMovementJSON::NPCName);
  fields.Optional("locationID", &NPCMovementJSON::locationID);
  fields.Optional("position", &NPCMovementJSON::position);
  fields.Optional("rotation", &NPCMovementJSON::rotation);
}

void QuestDataJSON::Describe(engine::Fields<QuestDataJSON>& fields) {
  // A generated quest has -1 here, as they all do, so this number cannot tell two of them apart.
  fields.Optional("ID", &QuestDataJSON::ID);
  fields.Optional("Priority", &QuestDataJSON::Priority);
  fields.Optional("QuestGroup", &QuestDataJSON::QuestGroup);
  fields.Optional("Subgroup", &QuestDataJSON::Subgroup);
  // The member shares its name with its enum, which is why the class writes the type as
  // `core::QuestType`.
  fields.Optional("QuestType", &QuestDataJSON::QuestType);
  fields.Optional("EndTime", &QuestDataJSON::EndTime);
  fields.Optional("Level", &QuestDataJSON::Level);
  fields.Optional("LocationID", &QuestDataJSON::LocationID);
  fields.Optional("Items", &QuestDataJSON::Items);
  fields.Optional("AddativeItems", &QuestDataJSON::AddativeItems);
  fields.Optional("BuildsID", &QuestDataJSON::BuildsID);
  fields.Optional("BuildsGlobalID", &QuestDataJSON::BuildsGlobalID);
  fields.Optional("DestructionsGlobalID", &QuestDataJSON::DestructionsGlobalID);
  fields.Optional("TriggersGlobalID", &QuestDataJSON::TriggersGlobalID);
  fields.Optional("CountVisit", &QuestDataJSON::CountVisit);
  fields.Optional("ConversantName", &QuestDataJSON::ConversantName);
  fields.Optional("IsPhoneTalk", &QuestDataJSON::IsPhoneTalk);
  fields.Optional("PlayerMonologue", &QuestDataJSON::PlayerMonologue);
  fields.Optional("NPCMovements", &QuestDataJSON::NPCMovements);
  // Goes with `NpcFolow`: the name picks the character, and a false flag means stop following, not
  // that nothing was asked.
  fields.Optional("NpcFolowToPlayer", &QuestDataJSON::NpcFolowToPlayer);
  fields.Optional("NpcFolow", &QuestDataJSON::NpcFolow);
  // Paired with `NpcSit` in the same way, where false means climbing off.
  fields.Optional("NpcSitPlayer", &QuestDataJSON::NpcSitPlayer);
  fields.Optional("NpcSit", &QuestDataJSON::NpcSit);
  fields.Optional("Reward", &QuestDataJSON::Reward);
  // Energy alone makes HasReward true, even with an empty `Reward` list.
  fields.Optional("Energy", &QuestDataJSON::Energy);
  fields.Optional("Relation", &QuestDataJSON::Relation);
  fields.Optional("NeedRelation", &QuestDataJSON::NeedRelation);
  fields.Optional("NpcRelationName", &QuestDataJSON::NpcRelationName);
  fields.Optional("ShowCutsceneOnStart", &QuestDataJSON::ShowCutsceneOnStart);
  fields.Optional("ShowCutsceneOnTalkNPC", &QuestDataJSON::ShowCutsceneOnTalkNPC);
  fields.Optional("ShowCutsceneOnEnd", &QuestDataJSON::ShowCutsceneOnEnd);
  fields.Optional("CutsceneKey", &QuestDataJSON::CutsceneKey);
  fields.Optional("LastQuest", &QuestDataJSON::LastQuest);
  fields.Optional("SendLetter", &QuestDataJSON::SendLetter);
  fields.Optional("Letter", &QuestDataJSON::Letter);
}

}  // namespace core
