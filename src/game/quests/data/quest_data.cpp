/*
 * Describes the quest assets and turns them into plain data that can be written as JSON. QuestData
 * holds what a quest is, while its progress lives in the engine's quest log and is looked up there
 * by `nameQuest`. GetData flattens the asset, replacing references to other assets with their IDs
 * or key names, and GetJSON and Parse carry that data to text and back. QuestsData is the list in
 * which a quest is found by ID or name.
 */
#include "game/quests/data/quest_data.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/dialogue/dialogue.h"
#include "engine/widgets/sprite.h"
#include "game/core/catalogue/npc_data.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/items/item.h"
#include "game/world/locations/location_data.h"

namespace quests {

ENGINE_REGISTER(QuestData);
ENGINE_REGISTER(QuestsData);

namespace {

/// The name by which quests and scripts know a character; empty for none.
std::string KeyNameOf(const engine::Ref<core::NPCData>& npc) {
  // Optional characters are tested by GetData before it asks for a name, so that an unset one
  // leaves the data's field at its default.
  return npc ? npc->ConversantKeyName() : "";
}

// Gives one stack per need, in the same order and without merging: needs of 3 and 2 of one item
// become two stacks, not one of 5. Each need must have its item set.
std::vector<core::FastItem> StacksOf(const std::vector<NeedItem>& needs) {
  std::vector<core::FastItem> stacks;
  stacks.reserve(needs.size());
  for (const NeedItem& need : needs) stacks.push_back(need.item->GetFastItem(need.count));
  return stacks;
}

}  // namespace

// Both are required, as StacksOf uses the item without a test.
void NeedItem::Describe(engine::Fields<NeedItem>& fields) {
  fields.Required("item", &NeedItem::item);
  fields.Required("count", &NeedItem::count);
}

void TutorialQuestUIStage::Describe(engine::Fields<TutorialQuestUIStage>& fields) {
  fields.Optional("Key", &TutorialQuestUIStage::Key);
  fields.Optional("KeyText", &TutorialQuestUIStage::KeyText).KeyOf("Tutorial");
  fields.Optional("TypeUI", &TutorialQuestUIStage::TypeUI);
  fields.Optional("ShowHand", &TutorialQuestUIStage::ShowHand);
  fields.Optional("HandAnimationType", &TutorialQuestUIStage::HandAnimationType);
  fields.Optional("backgroundAlpha", &TutorialQuestUIStage::backgroundAlpha);
}

// The location is required because GetData reads its ID without a test; the position and rotation
// may be left at their defaults.
void NPCMovement::Describe(engine::Fields<NPCMovement>& fields) {
  fields.Required("NPC", &NPCMovement::NPC);
  fields.Required("locationData", &NPCMovement::locationData);
  fields.Optional("position", &NPCMovement::position);
  fields.Optional("rotation", &NPCMovement::rotation);
}

// Only the ID and the name are required: the ID is what QuestsData looks up, and the name is the
// key to the quest log. The names in quotes are those the fields are known by in the assets, so
// renaming one here means changing the assets that set it.
void QuestData::Describe(engine::Fields<QuestData>& fields) {
  fields.Required("id", &QuestData::id);
  fields.Required("nameQuest", &QuestData::nameQuest);
  fields.Optional("priority", &QuestData::priority);
  fields.Optional("icon", &QuestData::icon);
  fields.Optional("group", &QuestData::group);
  fields.Optional("subgroup", &QuestData::subgroup);
  fields.Optional("questType", &QuestData::questType);
  fields.Optional("nextQuestInSubgroup", &QuestData::nextQuestInSubgroup);
  fields.Optional("items", &QuestData::items);
  fields.Optional("builds", &QuestData::builds);
  fields.Optional("buildsGlobalID", &QuestData::buildsGlobalID);
  fields.Optional("destructionsGlobalID", &QuestData::destructionsGlobalID);
  fields.Optional("triggersGlobalID", &QuestData::triggersGlobalID);
  fields.Optional("countVisit", &QuestData::countVisit);
  fields.Optional("npc", &QuestData::npc);
  fields.Optional("isPhoneTalk", &QuestData::isPhoneTalk);
  fields.Optional("playerMonologue", &QuestData::playerMonologue);
  fields.Optional("npcMovement", &QuestData::npcMovement);
  fields.Optional("location", &QuestData::location);
  fields.Optional("reward", &QuestData::reward);
  fields.Optional("energy", &QuestData::energy);
  fields.Optional("relation", &QuestData::relation);
  fields.Optional("npcFolowToPlayer", &QuestData::npcFolowToPlayer);
  fields.Optional("npcFolow", &QuestData::npcFolow);
  fields.Optional("isNPCQuest", &QuestData::isNPCQuest);
  fields.Optional("npcSitPlayer", &QuestData::npcSitPlayer);
  fields.Optional("npcSit", &QuestData::npcSit);
  fields.Optional("minRelation", &QuestData::minRelation);
  fields.Optional("isRestartQuest", &QuestData::isRestartQuest);
  fields.Optional("needRelation", &QuestData::needRelation);
  fields.Optional("npcRelation", &QuestData::npcRelation);
  fields.Optional("isTutorial", &QuestData::isTutorial);
  fields.Optional("tutorialQuestUIStages", &QuestData::tutorialQuestUIStages);
  fields.Optional("showCutsceneOnStart", &QuestData::showCutsceneOnStart);
  fields.Optional("showCutsceneOnTalkNPC", &QuestData::showCutsceneOnTalkNPC);
  fields.Optional("showCutsceneOnEnd", &QuestData::showCutsceneOnEnd);
  fields.Optional("cutsceneKey", &QuestData::cutsceneKey);
  fields.Optional("sendLetter", &QuestData::sendLetter);
  fields.Optional("letterView", &QuestData::letterView);
  fields.Optional("useNotification", &QuestData::useNotification);
  fields.Optional("titleNotification", &QuestData::titleNotification);
  fields.Optional("textNotification", &QuestData::textNotification);
  fields.Optional("offerKey", &QuestData::offerKey);
}

// A quest that waits for the player to return to the character still counts as active. The two
// states are joined as flags, and either one is enough.
bool QuestData::IsActive() const {
  return engine::IsAnyOf(engine::GetQuestLog().State(nameQuest),
                         engine::QuestState::Active | engine::QuestState::ReturnToNPC);
}

// Success alone counts, so a quest in the ReturnToNPC state is not there yet.
bool QuestData::IsSuccess() const {
  return engine::GetQuestLog().State(nameQuest) == engine::QuestState::Success;
}

// Skips rewards with no item set, and looks only at which item it is, not at the count.
bool QuestData::RewardsItem(int itemID) const {
  return std::ranges::any_of(
      reward, [&](const NeedItem& need) { return need.item && need.item->ID() == itemID; });
}

// The log's field holds a key rather than the text itself; the key is then translated through the
// Quests table.
std::string QuestData::Description() const {
  return engine::Translate("Quests",
                           engine::GetQuestLog().Field(nameQuest, "Description").AsString());
}

std::vector<core::FastItem> QuestData::GetRewards() const { return StacksOf(reward); }

// Copies only part of the asset. The name, icon, next quest, tutorial stages, notification and
// offer key are among what is left out, so code that has only the parsed data must find the asset
// by its ID to read them.
core::QuestDataJSON QuestData::GetData() const {
  core::QuestDataJSON data;
  data.ID = id;
  data.Priority = priority;
  data.Subgroup = subgroup;
  data.QuestGroup = group;
  data.QuestType = questType;
  data.Items = StacksOf(items);
  // Every entry in the list must be set, as its ID is read without a test.
  for (const engine::Ref<core::ObjectData>& build : builds) data.BuildsID.push_back(build->ID());
  data.BuildsGlobalID = buildsGlobalID;
  data.DestructionsGlobalID = destructionsGlobalID;
  data.TriggersGlobalID = triggersGlobalID;
  data.CountVisit = countVisit;
  if (npc) data.ConversantName = KeyNameOf(npc);
  data.IsPhoneTalk = isPhoneTalk;
  data.PlayerMonologue = playerMonologue;
  // The flag is copied only together with its character; without one, both fields keep the data's
  // defaults. The sitting pair below follows the same rule.
  if (npcFolowToPlayer) {
    data.NpcFolowToPlayer = KeyNameOf(npcFolowToPlayer);
    data.NpcFolow = npcFolow;
  }
  if (npcSitPlayer) {
    data.NpcSitPlayer = KeyNameOf(npcSitPlayer);
    data.NpcSit = npcSit;
  }
  // -1 stands for no location, so no real location may use it as its ID.
  data.LocationID = location ? location->LocationID() : -1;
  data.Reward = StacksOf(reward);
  for (const NPCMovement& movement : npcMovement) {
    // The values follow the order in which the movement's fields are declared in the data, so the
    // two must change together.
    data.NPCMovements.push_back({KeyNameOf(movement.NPC), movement.locationData->LocationID(),
                                 movement.position, movement.rotation});
  }
  data.Energy = energy;
  data.Relation = relation;
  data.NeedRelation = needRelation;
  if (npcRelation) data.NpcRelationName = KeyNameOf(npcRelation);
  data.ShowCutsceneOnStart = showCutsceneOnStart;
  data.ShowCutsceneOnTalkNPC = showCutsceneOnTalkNPC;
  data.ShowCutsceneOnEnd = showCutsceneOnEnd;
  data.CutsceneKey = cutsceneKey;
  data.SendLetter = sendLetter;
  data.Letter = letterView.GetLetter();
  return data;
}

// Writes the asset as it is now; nothing is cached between calls.
std::string QuestData::GetJSON() const { return ToJSON(GetData()); }

core::QuestDataJSON QuestData::Parse(std::string_view json) {
  return engine::FromJson<core::QuestDataJSON>(json);
}

// Static, like Parse, so data can be written without an asset behind it, for example after it was
// parsed and changed.
std::string QuestData::ToJSON(const core::QuestDataJSON& data) { return engine::ToJson(data); }

void QuestSetting::Describe(engine::Fields<QuestSetting>& fields) {
  fields.Required("name", &QuestSetting::name).KeyOf("Quests");
  fields.Required("group", &QuestSetting::group);
  fields.Optional("icon", &QuestSetting::icon);
  fields.Optional("show", &QuestSetting::show);
}

void QuestsData::Describe(engine::Fields<QuestsData>& fields) {
  fields.Optional("questSettings", &QuestsData::questSettings);
  fields.Optional("questDatas", &QuestsData::questDatas);
}

// The comparison is exact, so pass an ID as it was read from quest data; one worked out by
// arithmetic can miss by a rounding step. If two quests share an ID, the first in the list is
// returned, and with no match the result is null.
engine::Ref<QuestData> QuestsData::GetQuestDataByID(float id) const {
  for (const engine::Ref<QuestData>& data : questDatas) {
    if (data->ID() == id) return data;
  }
  return nullptr;
}

// Matches the quest's log name in full, case included, not its translated title. The first match
// wins here too, and callers must be ready for null.
engine::Ref<QuestData> QuestsData::GetQuestDataByName(std::string_view name) const {
  for (const engine::Ref<QuestData>& data : questDatas) {
    if (data->NameQuest() == name) return data;
  }
  return nullptr;
}

}  // namespace quests
