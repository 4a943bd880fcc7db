// The quests that the game makes while it is played, and their reminders.
#include "game/quests/generated_quests.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/assets/localization.h"
#include "engine/dialogue/dialogue.h"
#include "game/core/catalogue/npc_data.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/save/data.h"
#include "game/online/notifications/notification_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quest.h"
#include "game/quests/quest_kinds.h"
#include "game/quests/quest_utility.h"
#include "game/quests/quests_manager.h"
#include "game/session/save_manager.h"
#include "game/world/locations/level_manager.h"

namespace quests {

using core::FastItem;
using core::QuestDataJSON;
using core::QuestGroup;
using core::QuestType;
using engine::QuestState;
using engine::Ref;

namespace {

/// The entries whose numbers are taken. Those waiting to be handed in count too, so that a
/// second order of one character cannot take the name of the first.
constexpr QuestState kNumbered = QuestState::Active | QuestState::ReturnToNPC;

/// The number before the first '.' of a name, such as 3 of "3. Build".
std::optional<int> NumberOf(std::string_view name) {
  // A name without a dot has no number, so quests with plain names do not affect the numbering.
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  std::string_view digits = name.substr(0, dot);
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
  // std::from_chars accepts neither leading spaces nor a plus sign, so both are taken off
  // beforehand.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The digits must fill the whole part before the dot: "12a. Build" has no number, and neither
  // has one too large for an int.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
    return std::nullopt;
  }
  return number;
}

/// One more than the highest number of a running entry; 0 when none has one.
int GetNextQuestID() {
  // With "3. Build" and "7. Order" running, the next number is 8. Once the seventh is finished it
  // no longer counts, and the next is 4. The optional tells "no number found" from a highest
  // number of 0, which must lead to 1.
  std::optional<int> highest;
  for (const std::string& name : engine::GetQuestLog().Names(kNumbered)) {
    const std::optional<int> number = NumberOf(name);
    if (number && (!highest || *number > *highest)) highest = number;
  }
  return highest ? *highest + 1 : 0;
}

/// The quest to track again once the new one is done: the caller's, or else the current one.
std::string LastQuestOf(std::string_view lastQuestName) {
  if (!lastQuestName.empty()) return std::string(lastQuestName);
  const Ref<Quest> current = QuestsManager::CurrentQuest();
  return current ? current->Name() : "";
}

// Puts the dialogue's state into the save data first and then saves, as the save would otherwise
// hold the log from before the change. Until the save manager is initialised this does nothing,
// and the new entry lives in memory alone.
void StoreQuestLog() {
  if (!session::SaveManager::IsInitialized()) return;
  session::SaveManager::GetData().Quests().SetValue(engine::GetDialogue().GetSaveString());
  session::SaveManager::Save(true, true);
}

/// Adds the entry of a generated quest, tracks it, has it built at the end of the frame and
/// saves. A record that the caller made keeps all but its subgroup and the quest to return to; a
/// typed call's record is also placed among the generated quests, the newest first.
std::string Publish(std::string_view questName, std::string_view description, QuestDataJSON data,
                    std::string_view lastQuestName, bool isTyped) {
  // Taken before the entry is added, so that the new quest does not count itself.
  const int number = GetNextQuestID();
  std::string name = fmt::format("{}. {}", number, questName);
  // One quest of a subgroup shows at a time. Using the quest's own numbered name gives it a chain
  // of its own, so it neither hides another generated quest nor is hidden by one.
  data.Subgroup = name;
  // Lower priorities come first, so quest 8 gets -8 and stands ahead of quest 7 with -7.
  if (isTyped) data.Priority = -number;
  // Must be read before SetTracking below, while the current quest is still the one to go back to.
  data.LastQuest = LastQuestOf(lastQuestName);

  engine::QuestLog& log = engine::GetQuestLog();
  // The entry has to exist before its fields are set. It is keyed by the numbered name, which
  // keeps two quests of the same title apart, while "Display Name" holds the title without the
  // number.
  log.Add(name, std::string(description), QuestState::Active);
  log.SetField(name, "Display Name", std::string(questName));
  // The record is written out as text here, so changes to `data` after this line would not reach
  // the quest.
  log.SetField(name, "Data JSON", QuestData::ToJSON(data));
  QuestUtility::SetTracking(name);
  QuestsManager::UpdateTracker();
  // Comes last so that the saved text includes the fields and the tracking set above.
  StoreQuestLog();
  return name;
}

/// A typed call's record, of the loaded location.
QuestDataJSON Here(QuestDataJSON data) {
  data.LocationID = world::LevelManager::LevelID();
  return data;
}

/// Takes the quest that `same` found out of the log.
void Replace(const Ref<Quest>& same) {
  if (!same) return;
  // Copied first, so the name does not depend on the quest object while Delete is removing it.
  const std::string name = same->Name();
  QuestsManager::Delete(name);
}

// Records and the same-quest tests work with the ids of kinds, not with the objects. The order is
// kept, and the entries must not be null.
std::vector<int> IDsOf(const std::vector<Ref<core::ObjectData>>& kinds) {
  std::vector<int> ids;
  ids.reserve(kinds.size());
  for (const Ref<core::ObjectData>& kind : kinds) ids.push_back(kind->ID());
  return ids;
}

template <class Value>
bool Holds(const std::vector<Value>& values, const Value& value) {
  return std::ranges::find(values, value) != values.end();
}

/// Whether `some` has as many entries as `all`, each of them among `all`.
template <class Value>
bool IsSameList(const std::vector<Value>& some, const std::vector<Value>& all) {
  // Order does not matter: {4, 7} matches {7, 4}. Comparing sizes first turns away a list that is
  // merely part of the other, such as {4} against {4, 7}.
  return some.size() == all.size() &&
         std::ranges::all_of(some, [&all](const Value& each) { return Holds(all, each); });
}

// Searches in the order given and returns the first match. The kind is checked before the test
// runs, so `isSame` sees records of quests of that kind alone. A null result means there is
// nothing to replace, which Replace accepts.
template <class Kind, class Test>
Ref<Quest> FirstSame(const SameQuest::Quests& active, Test isSame) {
  for (const Ref<Quest>& quest : active) {
    if (quest && quest.As<Kind>() && isSame(quest->QuestData())) return quest;
  }
  return nullptr;
}

}  // namespace

// Which quest a new one replaces

Ref<Quest> SameQuest::FindItems(const Quests& active, const std::vector<FastItem>& fastItems) {
  // Compares the number of stacks and looks for the first requested stack, nothing more. A request
  // for A and B therefore matches a running quest for C and A. The early return also protects the
  // call to front().
  if (fastItems.empty()) return nullptr;
  return FirstSame<FindItemQuest>(active, [&](const QuestDataJSON& data) {
    return data.Items.size() == fastItems.size() && Holds(data.Items, fastItems.front());
  });
}

// Unlike FindItems, this looks up each stack of the record. Both search the same kind of quest, so
// a craft request can replace a plain find-items quest with the same list. Additional items play
// no part in the match.
Ref<Quest> SameQuest::Craft(const Quests& active, const std::vector<FastItem>& items) {
  return FirstSame<FindItemQuest>(
      active, [&](const QuestDataJSON& data) { return IsSameList(data.Items, items); });
}

// Matches on kinds of building; the location in the record is not compared.
Ref<Quest> SameQuest::Build(const Quests& active, const std::vector<int>& kindIDs) {
  return FirstSame<BuildQuest>(
      active, [&](const QuestDataJSON& data) { return IsSameList(data.BuildsID, kindIDs); });
}

Ref<Quest> SameQuest::Destruction(const Quests& active, const std::vector<std::string>& globalIds) {
  return FirstSame<DestructionQuest>(active, [&](const QuestDataJSON& data) {
    return IsSameList(data.DestructionsGlobalID, globalIds);
  });
}

// The record must name exactly one world object. The size test also keeps front() from being
// called on an empty list.
Ref<Quest> SameQuest::Foundation(const Quests& active, std::string_view globalID) {
  return FirstSame<FoundationQuest>(active, [&](const QuestDataJSON& data) {
    return data.BuildsGlobalID.size() == 1 && data.BuildsGlobalID.front() == globalID;
  });
}

// The object alone identifies the quest. Asking again for the same object with different items
// replaces the old request instead of adding a second.
Ref<Quest> SameQuest::Upgrade(const Quests& active, std::string_view globalID) {
  return FirstSame<UpgradeQuest>(active, [&](const QuestDataJSON& data) {
    return data.BuildsGlobalID.size() == 1 && data.BuildsGlobalID.front() == globalID;
  });
}

Ref<Quest> SameQuest::Interact(const Quests& active, const std::vector<int>& kindIDs,
                               const std::vector<std::string>& globalIds) {
  return FirstSame<InteractQuest>(active, [&](const QuestDataJSON& data) {
    // An empty argument sets no condition. With kinds {5} and no objects, a running quest for kind
    // 5 matches whatever objects it names; with both empty, the first interact quest matches.
    if (!kindIDs.empty() && !IsSameList(data.BuildsID, kindIDs)) return false;
    return globalIds.empty() || IsSameList(data.BuildsGlobalID, globalIds);
  });
}

// The needed relation is not compared, so a new goal for the same character takes the place of the
// old one.
Ref<Quest> SameQuest::Relation(const Quests& active, std::string_view npcKeyName) {
  return FirstSame<RelationNPCQuest>(
      active, [&](const QuestDataJSON& data) { return data.NpcRelationName == npcKeyName; });
}

// Goes by the kind to be reached and not by the object being upgraded, so a quest for the same
// kind that starts from another object is replaced as well.
Ref<Quest> SameQuest::UpgradeToBuild(const Quests& active, int kindID) {
  return FirstSame<UpgradeToBuildQuest>(active, [&](const QuestDataJSON& data) {
    return data.BuildsID.size() == 1 && data.BuildsID.front() == kindID;
  });
}

// Both the object and the stack must agree. AddNewRemoveItemQuest writes one of each, so looking
// at the first entries is enough for its records.
Ref<Quest> SameQuest::RemoveItem(const Quests& active, const FastItem& item,
                                 std::string_view globalID) {
  return FirstSame<RemoveItemFromBuildQuest>(active, [&](const QuestDataJSON& data) {
    return !data.BuildsGlobalID.empty() && data.BuildsGlobalID.front() == globalID &&
           !data.Items.empty() && data.Items.front() == item;
  });
}

// The calls

std::string QuestsManager::AddNewQuest(std::string_view questName, std::string_view description,
                                       core::QuestDataJSON questData,
                                       std::string_view lastQuestName) {
  // No running quest is looked for or replaced here, so equal records can run side by side. When
  // Registered is false the log stays untouched and the caller gets an empty name, as in the typed
  // calls below.
  if (!Registered()) return {};
  return Publish(questName, description, std::move(questData), lastQuestName, false);
}

std::string QuestsManager::AddNewFindItemsQuest(std::string_view questName,
                                                std::string_view description,
                                                const std::vector<core::FastItem>& fastItems,
                                                std::string_view lastQuestName) {
  if (!Registered()) return {};
  // Replacing comes before publishing: the old quest leaves the log first, and its number can be
  // given out again if it was the highest.
  Replace(SameQuest::FindItems(AllActiveQuests(), fastItems));
  // Items are wherever the player finds them, so the quest belongs to no location.
  return Publish(questName, description,
                 QuestDataJSON(fastItems, QuestGroup::Global, QuestType::FindItem), lastQuestName,
                 true);
}

// In contrast to a find-items quest, the record carries the loaded location, set by Here.
std::string QuestsManager::AddNewCraftQuest(std::string_view questName,
                                            std::string_view description,
                                            const std::vector<core::FastItem>& items,
                                            const std::vector<core::FastItem>& addativeItems,
                                            std::string_view lastQuestName) {
  if (!Registered()) return {};
  Replace(SameQuest::Craft(AllActiveQuests(), items));
  return Publish(questName, description,
                 Here(QuestDataJSON(items, addativeItems, QuestGroup::Global, QuestType::FindItem)),
                 lastQuestName, true);
}

// The ids serve just for the comparison; the record is built from the objects themselves, which
// must not be null.
std::string QuestsManager::AddNewBuildQuest(std::string_view questName,
                                            std::string_view description,
                                            const std::vector<Ref<core::ObjectData>>& builds,
                                            std::string_view lastQuestName) {
  if (!Registered()) return {};
  Replace(SameQuest::Build(AllActiveQuests(), IDsOf(builds)));
  return Publish(questName, description,
                 Here(QuestDataJSON(builds, QuestGroup::Global, QuestType::Build)), lastQuestName,
                 true);
}

std::string QuestsManager::AddNewDestructionQuest(std::string_view questName,
                                                  std::string_view description,
                                                  const std::vector<std::string>& globalIds,
                                                  std::string_view lastQuestName) {
  if (!Registered()) return {};
  Replace(SameQuest::Destruction(AllActiveQuests(), globalIds));
  // No constructor used here takes objects to destroy, so the list is filled in afterwards, before
  // the record is moved into Publish.
  QuestDataJSON data(QuestGroup::Global, QuestType::Destruction);
  data.DestructionsGlobalID = globalIds;
  return Publish(questName, description, Here(std::move(data)), lastQuestName, true);
}

std::string QuestsManager::AddNewFoundationQuest(std::string_view questName,
                                                 std::string_view description,
                                                 std::string_view globalID,
                                                 std::string_view lastQuestName) {
  if (!Registered()) return {};
  Replace(SameQuest::Foundation(AllActiveQuests(), globalID));
  // The id is copied into a string of its own, because the record must not depend on the text
  // behind the caller's view.
  return Publish(questName, description,
                 Here(QuestDataJSON(std::vector{std::string(globalID)}, QuestGroup::Global,
                                    QuestType::Foundation)),
                 lastQuestName, true);
}

std::string QuestsManager::AddNewUpgradeQuest(std::string_view questName,
                                              std::string_view description,
                                              std::string_view globalID,
                                              const std::vector<core::FastItem>& items,
                                              std::string_view lastQuestName) {
  if (!Registered()) return {};
  Replace(SameQuest::Upgrade(AllActiveQuests(), globalID));
  QuestDataJSON data(std::vector{std::string(globalID)}, QuestGroup::Global, QuestType::Upgrade);
  // These items are stored for the quest but have no say in which running quest was replaced
  // above.
  data.Items = items;
  return Publish(questName, description, Here(std::move(data)), lastQuestName, true);
}

std::string QuestsManager::AddNewInteractQuest(std::string_view questName,
                                               std::string_view description,
                                               const std::vector<Ref<core::ObjectData>>& builds,
                                               const std::vector<std::string>& globalIds,
                                               int locationID, std::string_view lastQuestName) {
  if (!Registered()) return {};
  Replace(SameQuest::Interact(AllActiveQuests(), IDsOf(builds), globalIds));
  QuestDataJSON data(globalIds, builds, QuestGroup::Global, QuestType::Interact);
  // The caller names the location here, so the quest can point to a place other than the loaded
  // one; that is why Here is not used.
  data.LocationID = locationID;
  return Publish(questName, description, std::move(data), lastQuestName, true);
}

std::string QuestsManager::AddRelationNPCNewQuest(std::string_view questName,
                                                  std::string_view description,
                                                  Ref<core::NPCData> npc, int needRelation,
                                                  std::string_view lastQuestName) {
  if (!Registered()) return {};
  // `npc` must be set, as it is read without a check. Its key name, not the name shown to the
  // player, goes into the record, so the match in SameQuest::Relation does not depend on the
  // language.
  const std::string keyName = npc->ConversantKeyName();
  Replace(SameQuest::Relation(AllActiveQuests(), keyName));
  QuestDataJSON data(QuestGroup::Global, QuestType::RelationNPC);
  data.NpcRelationName = keyName;
  data.NeedRelation = needRelation;
  return Publish(questName, description, Here(std::move(data)), lastQuestName, true);
}

std::string QuestsManager::AddNewUpgradeToBuildQuest(std::string_view questName,
                                                     std::string_view description,
                                                     std::string_view globalID,
                                                     Ref<core::ObjectData> objectData,
                                                     const std::vector<core::FastItem>& items,
                                                     std::string_view lastQuestName) {
  if (!Registered()) return {};
  // `objectData` must not be null. Its id decides which quest is replaced, whereas `globalID` is
  // merely stored in the record.
  Replace(SameQuest::UpgradeToBuild(AllActiveQuests(), objectData->ID()));
  QuestDataJSON data(std::vector{std::string(globalID)}, {objectData}, QuestGroup::Global,
                     QuestType::UpgradeToBuild);
  data.Items = items;
  return Publish(questName, description, Here(std::move(data)), lastQuestName, true);
}

std::string QuestsManager::AddNewRemoveItemQuest(std::string_view questName,
                                                 std::string_view description,
                                                 const core::FastItem& fastItems,
                                                 std::string_view globalIds,
                                                 std::string_view lastQuestName) {
  if (!Registered()) return {};
  Replace(SameQuest::RemoveItem(AllActiveQuests(), fastItems, globalIds));
  // Builds the record with a single stack and a single object, the shape that
  // SameQuest::RemoveItem compares.
  QuestDataJSON data(std::vector{fastItems}, QuestGroup::Global, QuestType::RemoveItemFromBuild);
  data.BuildsGlobalID = {std::string(globalIds)};
  return Publish(questName, description, Here(std::move(data)), lastQuestName, true);
}

// Reminders

void QuestsManager::AddNotification(std::string_view sender, std::string_view title,
                                    std::string_view text) {
  // Numbers the reminders of one sender from 1, so "Farm" yields "Farm_1", "Farm_2" and so on, one
  // for each entry of kReminderHours. A later call with the same sender produces the same names
  // again. The title and text are keys, translated at this moment, so the reminder is created in
  // the language in use now.
  int number = 0;
  for (const int hours : online::NotificationManager::kReminderHours) {
    online::NotificationManager::CreateNotification(
        fmt::format("{}_{}", sender, ++number), engine::Translate("Notification", title),
        engine::Translate("Notification", text),
        online::NotificationManager::GetNotificationTimeOffset(hours));
  }
}

}  // namespace quests
