#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/values/math.h"
#include "game/core/catalogue/quest_condition.h"
#include "game/core/records/quest_data_json.h"
#include "game/online/mail/mail_manager.h"

namespace engine {
class Sprite;
}

namespace core {
class Item;
class NPCData;
class ObjectData;
}  // namespace core

namespace world {
class LocationData;
}

namespace quests {

/// So many of an item.
struct NeedItem {
  static void Describe(engine::Fields<NeedItem>& fields);

  engine::Ref<core::Item> item;
  int count = 0;
};

/// One step of a quest's tutorial overlay.
struct TutorialQuestUIStage {
  /// What may be tapped while the step shows. The numbers are authored.
  enum class Type : std::uint8_t {
    AreaClickable = 0,
    BackgroundClickable = 1,
    ButtonOkClickable = 2,
    AnyClickable = 3,
    NonClickable = 4,
  };
  enum class HandType : std::uint8_t { Click = 0, Press = 1 };

  static void Describe(engine::Fields<TutorialQuestUIStage>& fields);

  std::string Key;      ///< Of the screen area to light up.
  std::string KeyText;  ///< Of the hint, in the table "Tutorial".
  Type TypeUI = Type::AreaClickable;
  bool ShowHand = false;
  HandType HandAnimationType = HandType::Click;
  float backgroundAlpha = 1;

  bool operator==(const TutorialQuestUIStage&) const = default;
};

/// Where a character goes when a quest starts.
struct NPCMovement {
  static void Describe(engine::Fields<NPCMovement>& fields);

  engine::Ref<core::NPCData> NPC;
  engine::Ref<world::LocationData> locationData;
  engine::Vector3 position;
  engine::Vector3 rotation;  ///< Euler angles.
};

/// An authored quest: all that the game needs to run it, beside its entry in the quest log, which
/// names it by "Data ID". The fields at the end say what each value means.
class QuestData : public core::QuestCondition {
 public:
  static void Describe(engine::Fields<QuestData>& fields);

  bool IsFindItem() const { return questType == core::QuestType::FindItem; }
  bool IsBuild() const { return questType == core::QuestType::Build; }
  bool IsDestruction() const { return questType == core::QuestType::Destruction; }
  bool IsTrigger() const { return questType == core::QuestType::Trigger; }
  bool IsFoundation() const { return questType == core::QuestType::Foundation; }
  bool IsUpgrade() const { return questType == core::QuestType::Upgrade; }
  bool IsInteract() const { return questType == core::QuestType::Interact; }
  bool IsPuzzle() const { return questType == core::QuestType::Puzzle; }
  bool IsRelationNPC() const { return questType == core::QuestType::RelationNPC; }
  bool IsNPCQuest() const { return isNPCQuest; }
  bool HasReward() const { return !reward.empty() || energy > 0; }

  /// Whether the quest log has it active or waiting to be handed in.
  bool IsActive() const;
  bool IsSuccess() const override;
  /// In the current language: the text of the table "Quests" that the quest's field "Description"
  /// names.
  std::string Description() const;

  /// The reward, as new stacks.
  std::vector<core::FastItem> GetRewards() const;
  /// The record that a running quest works from.
  core::QuestDataJSON GetData() const;
  std::string GetJSON() const;
  /// Throws `engine::Error` for a text that is not such a record.
  static core::QuestDataJSON Parse(std::string_view json);
  static std::string ToJSON(const core::QuestDataJSON& data);

  float ID() const { return id; }
  const std::string& NameQuest() const override { return nameQuest; }
  engine::Ref<engine::Sprite> Icon() const { return icon; }
  int Priority() const { return priority; }
  const std::string& Subgroup() const { return subgroup; }
  core::QuestGroup Group() const { return group; }
  core::QuestType Type() const { return questType; }
  engine::Ref<QuestData> NextQuestInSubgroup() const { return nextQuestInSubgroup; }
  const std::vector<NeedItem>& Items() const { return items; }
  const std::vector<engine::Ref<core::ObjectData>>& Builds() const { return builds; }
  const std::vector<std::string>& BuildsGlobalID() const { return buildsGlobalID; }
  const std::vector<std::string>& DestructionsGlobalID() const { return destructionsGlobalID; }
  const std::string& TriggersGlobalID() const { return triggersGlobalID; }
  int CountVisit() const { return countVisit; }
  engine::Ref<core::NPCData> Conversant() const { return npc; }
  bool IsPhoneTalk() const { return isPhoneTalk; }
  bool PlayerMonologue() const { return playerMonologue; }
  const std::vector<NPCMovement>& GetNPCMovement() const { return npcMovement; }
  engine::Ref<core::NPCData> NpcFolowToPlayer() const { return npcFolowToPlayer; }
  bool NpcFolow() const { return npcFolow; }
  engine::Ref<core::NPCData> NpcSitPlayer() const { return npcSitPlayer; }
  bool NpcSit() const { return npcSit; }
  engine::Ref<world::LocationData> LocationData() const { return location; }
  const std::vector<NeedItem>& Reward() const { return reward; }
  int Energy() const { return energy; }
  int Relation() const { return relation; }
  int MinRelation() const override { return minRelation; }
  bool IsRestartQuest() const override { return isRestartQuest; }
  bool RewardsItem(int itemID) const override;
  int NeedRelation() const { return needRelation; }
  engine::Ref<core::NPCData> NpcRelation() const { return npcRelation; }
  bool IsTutorial() const { return isTutorial; }
  const std::vector<TutorialQuestUIStage>& TutorialQuestUIStages() const {
    return tutorialQuestUIStages;
  }
  bool ShowCutsceneOnStart() const { return showCutsceneOnStart; }
  bool ShowCutsceneOnTalkNPC() const { return showCutsceneOnTalkNPC; }
  bool ShowCutsceneOnEnd() const { return showCutsceneOnEnd; }
  const std::string& CutsceneKey() const { return cutsceneKey; }
  bool SendLetter() const { return sendLetter; }
  const online::MailManager::LetterView& LetterView() const { return letterView; }
  bool UseNotification() const { return useNotification; }
  const std::string& TitleNotification() const { return titleNotification; }
  const std::string& TextNotification() const { return textNotification; }
  /// The offer that the shop makes once the quest has succeeded; empty for none.
  const std::string& OfferKey() const { return offerKey; }

 private:
  float id = 0;           ///< Authored ids are 0 or more; compared exactly.
  std::string nameQuest;  ///< In the quest log.
  int priority = 0;       ///< Lower comes first within the group.
  engine::Ref<engine::Sprite> icon;
  core::QuestGroup group = core::QuestGroup::Main;
  std::string subgroup;  ///< A chain, of which one quest shows at a time.
  core::QuestType questType = core::QuestType::FindItem;
  engine::Ref<QuestData> nextQuestInSubgroup;  ///< Made active and tracked when this one ends.

  std::vector<NeedItem> items;                        ///< To hold.
  std::vector<engine::Ref<core::ObjectData>> builds;  ///< Kinds to build or to use.
  std::vector<std::string> buildsGlobalID;            ///< World objects that the quest is about.
  std::vector<std::string> destructionsGlobalID;      ///< World objects to remove.
  std::string triggersGlobalID;                       ///< The trigger zone to visit,
  int countVisit = 0;                                 ///< and how often.

  engine::Ref<core::NPCData> npc;             ///< Whom to return to; none for no hand-in talk.
  bool isPhoneTalk = false;                   ///< That talk is by phone.
  bool playerMonologue = false;               ///< The quest closes with the player's own words.
  std::vector<NPCMovement> npcMovement;       ///< At the start.
  engine::Ref<world::LocationData> location;  ///< Of the targets.

  std::vector<NeedItem> reward;
  int energy = 0;    ///< Also rewarded.
  int relation = 0;  ///< Points with `npc` that the script function "Reward" adds.
  engine::Ref<core::NPCData> npcFolowToPlayer;
  bool npcFolow = false;  ///< Whether that character starts following, or stops.
  bool isNPCQuest = false;
  engine::Ref<core::NPCData> npcSitPlayer;
  bool npcSit = false;  ///< Whether that character climbs onto the player, or off.
  int minRelation = 0;  ///< Below it the quest is withdrawn and its reward item cannot be had.
  bool isRestartQuest = false;  ///< Withdrawn so even once it has succeeded.
  int needRelation = 0;         ///< For a relation quest, with `npcRelation`.
  engine::Ref<core::NPCData> npcRelation;

  bool isTutorial = false;
  std::vector<TutorialQuestUIStage> tutorialQuestUIStages;
  bool showCutsceneOnStart = false;
  bool showCutsceneOnTalkNPC = false;
  bool showCutsceneOnEnd = false;
  std::string cutsceneKey;
  bool sendLetter = false;                     ///< At the start,
  online::MailManager::LetterView letterView;  ///< this one, rolled anew for each record.
  bool useNotification = false;                ///< Reminders of the quest,
  std::string titleNotification;               ///< with these keys.
  std::string textNotification;
  std::string offerKey;
};

/// How the quest log shows one group.
struct QuestSetting {
  static void Describe(engine::Fields<QuestSetting>& fields);

  const std::string& Name() const { return name; }
  core::QuestGroup Group() const { return group; }
  engine::Ref<engine::Sprite> Icon() const { return icon; }
  bool Show() const { return show; }  ///< Whether the group has a filter button.

  std::string name;
  core::QuestGroup group = core::QuestGroup::Main;
  engine::Ref<engine::Sprite> icon;
  bool show = false;
};

/// Every authored quest, and the groups' settings.
class QuestsData : public engine::Asset {
 public:
  static void Describe(engine::Fields<QuestsData>& fields);

  const std::vector<QuestSetting>& QuestSettings() const { return questSettings; }
  const std::vector<engine::Ref<QuestData>>& QuestDatas() const { return questDatas; }
  /// The first of that id, compared exactly, or none.
  engine::Ref<QuestData> GetQuestDataByID(float id) const;
  engine::Ref<QuestData> GetQuestDataByName(std::string_view name) const;

 private:
  std::vector<QuestSetting> questSettings;
  std::vector<engine::Ref<QuestData>> questDatas;
};

}  // namespace quests
