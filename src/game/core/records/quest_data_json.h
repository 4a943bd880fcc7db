#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/values/math.h"
#include "game/core/items/fast_item.h"
#include "game/core/records/letter.h"

namespace core {

/// What a quest asks for. The numbers are saved.
enum class QuestType : std::uint8_t {
  FindItem = 0,
  Build = 1,
  Destruction = 2,
  Trigger = 3,
  Foundation = 4,
  Upgrade = 5,
  Interact = 6,
  Puzzle = 7,
  TalkNPC = 8,
  RelationNPC = 9,
  UpgradeToBuild = 10,
  RemoveItemFromBuild = 11,
};

/// Quests are listed in this order. The numbers are saved.
enum class QuestGroup : std::uint8_t {
  Global = 0,  ///< Generated in play.
  Main = 1,
  Side = 2,
  OrderNPC = 3,
  Hidden = 4,  ///< Without marker or message.
};

/// Where a character goes when a quest starts.
struct NPCMovementJSON {
  static void Describe(engine::Fields<NPCMovementJSON>& fields);

  std::string NPCName;
  int locationID = 0;
  engine::Vector3 position;
  engine::Vector3 rotation;
};

/// All that a running quest works from. It is stored in the quest log and with an order board.
/// Characters are named by their key names, and an empty name is nobody.
struct QuestDataJSON {
  static void Describe(engine::Fields<QuestDataJSON>& fields);

  QuestDataJSON() = default;
  /// The record of a generated quest, for the caller to fill in.
  QuestDataJSON(core::QuestGroup group, core::QuestType type)
      : ID(-1), Priority(-1), QuestGroup(group), QuestType(type) {}

  bool HasReward() const { return !Reward.empty() || Energy > 0; }

  float ID = 0;      ///< Of the authored quest; -1 for a generated one.
  int Priority = 0;  ///< Lower comes first within the group.
  core::QuestGroup QuestGroup = {};
  std::string Subgroup;  ///< A chain, of which one quest is shown at a time.
  core::QuestType QuestType = {};
  std::string EndTime;  ///< Timestamp of an order's deadline, if it has one.
  int Level = 0;        ///< Of an order.
  int LocationID = 0;   ///< Where the targets are; -1 when an authored quest does not say.

  std::vector<core::FastItem> Items;  ///< To hold.
  std::vector<core::FastItem> AddativeItems;
  std::vector<int> BuildsID;  ///< Kinds of world object.
  std::vector<std::string> BuildsGlobalID;
  std::vector<std::string> DestructionsGlobalID;
  std::string TriggersGlobalID;  ///< The zone to visit,
  int CountVisit = 0;            ///< and how often.

  std::string ConversantName;  ///< Whom to return to.
  bool IsPhoneTalk = false;
  bool PlayerMonologue = false;
  std::vector<NPCMovementJSON> NPCMovements;
  std::string NpcFolowToPlayer;
  bool NpcFolow = false;  ///< Whether that character starts or stops following.
  std::string NpcSitPlayer;
  bool NpcSit = false;  ///< Whether that character climbs onto the player or off.

  std::vector<core::FastItem> Reward;
  int Energy = 0;        ///< Part of the reward.
  int Relation = 0;      ///< Points that the quest is worth.
  int NeedRelation = 0;  ///< Points to reach with `NpcRelationName`.
  std::string NpcRelationName;

  bool ShowCutsceneOnStart = false;
  bool ShowCutsceneOnTalkNPC = false;
  bool ShowCutsceneOnEnd = false;
  std::string CutsceneKey;
  std::string LastQuest;  ///< The quest to track again afterwards.
  bool SendLetter = false;
  core::Letter Letter;  ///< Sent at the start.
};

}  // namespace core
