/*
 * Answers questions about a character by joining its fixed data with progress kept elsewhere: the
 * relation in a dialogue variable, the cool-down stamps in the record that NPCWorld finds by key
 * name, and the quest states in the quest log. This object holds no progress itself, so even the
 * methods that write are const. A change of relation takes two steps in order, first the variable
 * and then `UpdateRelation` with the same value.
 */
#include "game/core/catalogue/npc_data.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/dialogue/dialogue.h"
#include "engine/widgets/sprite.h"
#include "game/core/catalogue/npc_world.h"
#include "game/core/items/item.h"
#include "game/core/save/location_object.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"

namespace core {
namespace {

constexpr std::string_view kTable = "NPC";
/// The keys of the elements' names, in the order of `ElementNPC`.
constexpr std::array<std::string_view, 4> kElements{"Earth", "Water", "Air", "Fire"};

/// Seconds from now until `stamp` plus `coolDown`: positive while that is still to come.
float SecondsLeft(const std::string& stamp, int coolDown) {
  // A stamp of 10:00:00 with a cool-down of 7200 ends at 12:00:00: at 11:30:00 this gives 1800,
  // and at 12:30:00 it gives -1800, as nothing stops it at 0.
  const engine::DateTime end = Utility::ConvertToDateTime(stamp).AddSeconds(coolDown);
  return static_cast<float>((end - TimeTick::Now()).TotalSeconds());
}

bool HasPassed(const std::string& stamp, int coolDown) {
  // The comparison is strict, so at the exact moment of the end no seconds are left but this is
  // still false.
  return Utility::ConvertToDateTime(stamp).AddSeconds(coolDown) < TimeTick::Now();
}

}  // namespace

ENGINE_REGISTER(NPCData);

void CategoryGifts::Describe(engine::Fields<CategoryGifts>& fields) {
  fields.Optional("relationScore", &CategoryGifts::relationScore);
  fields.Optional("items", &CategoryGifts::items);
}

void NPCData::Describe(engine::Fields<NPCData>& fields) {
  fields.Required("conversantName", &NPCData::conversantName).KeyOf(kTable);
  fields.Optional("conversantDesc", &NPCData::conversantDesc).KeyOf(kTable);
  fields.Optional("element", &NPCData::element);
  fields.Optional("prefab", &NPCData::prefab);
  fields.Optional("interactiveSprite", &NPCData::interactiveSprite);
  fields.Optional("location", &NPCData::location);
  fields.Optional("startLocation", &NPCData::startLocation);
  fields.Optional("coolDawnGiftPerSecond", &NPCData::coolDawnGiftPerSecond);
  fields.Optional("coolDawnTalkPerSecond", &NPCData::coolDawnTalkPerSecond);
  fields.Optional("talkRelationScore", &NPCData::talkRelationScore);
  fields.Optional("canInteractRelation", &NPCData::canInteractRelation);
  fields.Optional("minRelationToOrderQuest", &NPCData::minRelationToOrderQuest);
  fields.Optional("defoultRelationScore", &NPCData::defoultRelationScore);
  fields.Optional("categoryGifts", &NPCData::categoryGifts);
  fields.Optional("quests", &NPCData::quests);
}

std::string NPCData::ConversantName() const { return engine::Translate(kTable, conversantName); }
std::string NPCData::ConversantDesc() const { return engine::Translate(kTable, conversantDesc); }
std::string NPCData::Element() const {
  const auto index = static_cast<std::size_t>(element);
  // A value outside the four elements gives an empty name instead of reading past the array. A
  // negative one becomes a huge index and is caught as well.
  return index < kElements.size() ? engine::Translate(kTable, kElements[index]) : "";
}

engine::Ref<engine::Sprite> NPCData::Icon() const {
  const engine::DialogueDatabase* database = engine::GetDialogue().Database();
  const engine::DialogueActor* actor = database ? database->FindActor(conversantName) : nullptr;
  // The key name may have no actor, and an actor may have no portrait; either way there is no icon
  // to load.
  if (!actor || !actor->portrait) return {};
  return engine::LoadAsset<engine::Sprite>(actor->portrait.name);
}

engine::Ref<QuestCondition> NPCData::GetQuestByItemIDReward(int itemID) const {
  const auto found = std::ranges::find_if(quests, [&](const engine::Ref<QuestCondition>& quest) {
    return quest && quest->RewardsItem(itemID);
  });
  return found == quests.end() ? nullptr : *found;
}

int NPCData::RelationValue() const {
  return engine::GetDialogue().Variable(RelationName()).AsInt();
}

void NPCData::SetRelation(int value) const {
  engine::GetDialogue().SetVariable(RelationName(), engine::Value(value));
}

// For a quest with a minimum of 20, a value of 15 turns Active into Unassigned, and a later 25
// turns it back into Active. The value comes from the argument, not from the variable.
void NPCData::UpdateRelation(int value) const {
  NPCWorld& world = NPCWorld::Get();
  engine::QuestLog& log = engine::GetQuestLog();
  for (const engine::Ref<QuestCondition>& quest : quests) {
    if (!quest) continue;
    const std::string& name = quest->NameQuest();
    const engine::QuestState state = log.State(name);
    if (value < quest->MinRelation()) {
      // Tracking stops for every quest below its minimum, even a finished one that keeps its
      // state.
      world.StopTracking(name);
      // A finished quest that can't be restarted stays at Success. If it were withdrawn, the next
      // rise of the relation would make it Active again. A restartable one is withdrawn even after
      // success.
      const bool keeps = state == engine::QuestState::Success && !quest->IsRestartQuest();
      if (!keeps && state != engine::QuestState::Unassigned) {
        log.SetState(name, engine::QuestState::Unassigned);
      }
    } else if (state == engine::QuestState::Unassigned) {
      // Only an unassigned quest is started, so one that is under way or finished isn't begun anew
      // each time the relation changes.
      log.SetState(name, engine::QuestState::Active);
    }
  }
  // Comes after the loop, when every quest of this character already has its new state.
  world.UpdateQuests();
}

int NPCData::GetRelationScore(const engine::Ref<Item>& item) const {
  for (const CategoryGifts& category : categoryGifts) {
    // The order of the categories matters: an item listed under 10 and again under -5 is worth 10.
    if (std::ranges::find(category.items, item) != category.items.end()) {
      return category.relationScore;
    }
  }
  return defoultRelationScore;
}

bool NPCData::CanGift() const {
  if (!canInteractRelation) return false;
  const std::optional<NPCObject> record = NPCWorld::Get().FindRecord(conversantName);
  // Gifts and talks have separate stamps and lengths, so a gift doesn't hold up a talk.
  return record && HasPassed(record->TimeLastGiftSpawn, coolDawnGiftPerSecond);
}

bool NPCData::CanTalk() const {
  if (!canInteractRelation) return false;
  const std::optional<NPCObject> record = NPCWorld::Get().FindRecord(conversantName);
  return record && HasPassed(record->TimeLastTalkSpawn, coolDawnTalkPerSecond);
}

// Doesn't look at `canInteractRelation`, and gives 0 without a record, so a result of 0 or less
// doesn't mean that a gift can be taken; `CanGift` tells that.
float NPCData::GiftTime() const {
  const std::optional<NPCObject> record = NPCWorld::Get().FindRecord(conversantName);
  return record ? SecondsLeft(record->TimeLastGiftSpawn, coolDawnGiftPerSecond) : 0;
}

float NPCData::TalkTime() const {
  const std::optional<NPCObject> record = NPCWorld::Get().FindRecord(conversantName);
  // Falls below 0 once the cool-down is over and goes on falling until a new stamp is saved.
  return record ? SecondsLeft(record->TimeLastTalkSpawn, coolDawnTalkPerSecond) : 0;
}

}  // namespace core
