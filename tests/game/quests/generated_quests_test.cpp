/*
 * Checks the quests that the game makes up while it runs, and the reminders it leaves on the
 * device. The static calls of QuestsManager number a quest, enter it in the engine's quest log and
 * store its record there as JSON, and the tests read that record back to compare it. SameQuest is
 * checked apart, over quests built by hand, for finding a running quest that asks for the same
 * thing. The reminder tests set the device clock and read the notifications from the preferences.
 * The log and the clock outlive a single step, so cases either reset them or count on what came
 * before.
 */
#include "game/quests/generated_quests.h"

#include <functional>

#include "engine/assets/remote_content.h"
#include "engine/base/fields/fields.h"
#include "engine/dialogue/dialogue.h"
#include "engine/platform/preferences.h"
#include "game/core/catalogue/object_data.h"
#include "game/online/notifications/all_notifications.h"
#include "game/online/notifications/notification_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "tests/game/world/level_test.h"

namespace quests {
namespace {

using core::QuestDataJSON;
using core::QuestGroup;
using core::QuestType;
using engine::QuestState;
using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

// Sets up the game and quest managers with an empty dialogue database, then loads the level.
// Numbering depends on what the log already holds, so tests can expect the first generated quest
// to be number 0.
class GeneratedQuests : public tests::LevelTest {
 protected:
  GeneratedQuests() {
    engine::LoadAsset<engine::Node>("templates/managers/game")->Instantiate();
    // The manager is added as an asset first, then loaded by that name and instantiated like the
    // template above.
    Add("quests_manager", R"("components": [{"$type": "QuestsManager"}])");
    engine::LoadAsset<engine::Node>("quests_manager")->Instantiate();
    // Without the story's quests, whose numbers would count.
    engine::GetDialogue().SetDatabase(engine::GetSystem<engine::Assets>().Add(
        "dialogue/none", std::make_unique<engine::DialogueDatabase>()));
    Load();
  }

  static engine::QuestLog& Log() { return engine::GetQuestLog(); }
  static Ref<core::ObjectData> Kind(const std::string& name) {
    return engine::LoadAsset<core::ObjectData>("objects/" + name);
  }
  // The log keeps a generated quest's whole record as JSON text in one field of its entry, so this
  // reads what was stored and not a live object.
  static QuestDataJSON RecordOf(const std::string& name) {
    return QuestData::Parse(Log().Field(name, "Data JSON").AsString());
  }
  // Reduces stacks to their item ids, so that lists can be compared in order without the counts.
  static std::vector<int> IDs(const std::vector<core::FastItem>& stacks) {
    std::vector<int> ids;
    for (const core::FastItem& stack : stacks) ids.push_back(stack.ID());
    return ids;
  }
};

TEST_F(GeneratedQuests, TheNumberFollowsTheHighestOfTheRunningEntries) {
  // Entries put in the log beforehand, and the name the next generated quest must then get.
  struct Case {
    std::vector<std::pair<std::string, QuestState>> entries;
    const char* next;
  };
  // The next number is one more than the highest leading number among entries that are active or
  // waiting to be handed in, and 0 if there is none. The number is made of the digits before the
  // first dot: "2.5. Half" counts as 2 and gives 3, while "2x. Odd" has no number and is passed
  // over.
  const Case cases[] = {
      {{}, "0. Build"},
      {{{"0. Build", QuestState::Active}, {"3. Craft", QuestState::Active}}, "4. Build"},
      // Once the highest has left, its number is free again.
      {{{"0. Build", QuestState::Active}, {"3. Craft", QuestState::Success}}, "1. Build"},
      // An entry waiting to be handed in keeps its number.
      {{{"0. Build", QuestState::Active}, {"5. Order", QuestState::ReturnToNPC}}, "6. Build"},
      // Authored entries count as well, whatever their letters.
      {{{"7. Дрова", QuestState::Active}}, "8. Build"},
      {{{"Wood", QuestState::Active},
        {"A. Story", QuestState::Active},
        {"2x. Odd", QuestState::Active}},
       "0. Build"},
      {{{"2.5. Half", QuestState::Active}}, "3. Build"},
  };
  int number = 0;
  for (const Case& each : cases) {
    // Empties the log of the last case, including the quest it generated, which would otherwise
    // raise the next number.
    engine::GetDialogue().Reset();
    for (const auto& [name, state] : each.entries) Log().Add(name, "", state);
    EXPECT_EQ(QuestsManager::AddNewBuildQuest("Build", "BuildTo", {Kind("drum")}, ""), each.next)
        << "case " << ++number;
  }
}

TEST_F(GeneratedQuests, AQuestIsEnteredTrackedAndSaved) {
  // A tracked authored quest, to show that a new quest takes the tracking over and remembers the
  // old one as LastQuest.
  Log().Add("Story", "", QuestState::Active);
  Log().SetField("Story", "Trackable", true);
  Log().SetField("Story", "Track", true);

  const std::string name =
      QuestsManager::AddNewBuildQuest("Build", "BuildTo", {Kind("drum"), Kind("crate")}, "Story");
  EXPECT_EQ(name, "0. Build");
  EXPECT_EQ(Log().State(name), QuestState::Active);
  EXPECT_EQ(Log().Field(name, "Display Name").AsString(), "Build");
  EXPECT_EQ(Log().Field(name, "Description").AsString(), "BuildTo");
  EXPECT_TRUE(Log().IsTrackingEnabled(name));
  EXPECT_TRUE(Log().Field(name, "Check").AsBool());
  // Tracking moves to the new quest: Story stays in the log but is no longer tracked.
  EXPECT_FALSE(Log().IsTrackingEnabled("Story"));

  const QuestDataJSON data = RecordOf(name);
  EXPECT_EQ(data.QuestGroup, QuestGroup::Global);
  EXPECT_EQ(data.QuestType, QuestType::Build);
  // A generated quest has no authored id, so its record holds -1; it is known by its numbered
  // name, which is also its subgroup.
  EXPECT_EQ(data.ID, -1);
  EXPECT_EQ(data.Subgroup, name);
  EXPECT_EQ(data.Priority, 0);
  EXPECT_EQ(data.LocationID, kPlace);
  EXPECT_EQ(data.LastQuest, "Story");
  EXPECT_THAT(data.BuildsID, ElementsAre(kDrum, kCrate));

  // The newest sorts first among the generated quests.
  EXPECT_EQ(
      RecordOf(QuestsManager::AddNewFindItemsQuest("FindWater", "", {Stack("wood")}, "")).Priority,
      -1);

  // What the save holds brings the quest log back.
  const std::string saved = session::SaveManager::GetData().Quests().Value();
  // The log is emptied and checked first, so that what is found afterwards can have come from the
  // saved text alone.
  engine::GetDialogue().Reset();
  ASSERT_FALSE(Log().Contains(name));
  engine::GetDialogue().ApplySaveString(saved);
  EXPECT_EQ(Log().State(name), QuestState::Active);
  EXPECT_EQ(RecordOf(name).BuildsID, data.BuildsID);
  EXPECT_EQ(Log().State("1. FindWater"), QuestState::Active);
}

TEST_F(GeneratedQuests, EachCallWritesTheRecordOfItsKind) {
  // A call, the type and location its record must have, and a check of the fields that this kind
  // fills.
  struct Case {
    std::function<std::string()> call;
    QuestType type;
    int location;
    std::function<void(const QuestDataJSON&)> check;
  };
  const Case cases[] = {
      {[] { return QuestsManager::AddNewFindItemsQuest("FindWater", "", {Stack("wood", 4)}, ""); },
       QuestType::FindItem, 0,
       [](const QuestDataJSON& data) {
         // A search for items is tied to no place, hence location 0 in this case.
         EXPECT_THAT(IDs(data.Items), ElementsAre(Stack("wood").ID()));
         EXPECT_EQ(data.Items[0].Count(), 4);
       }},
      {[] {
         return QuestsManager::AddNewCraftQuest("Craft", "FindResourcesToCraft",
                                                {Stack("wood", 2), Stack("stone")},
                                                {Stack("charcoal")}, "");
       },
       QuestType::FindItem, kPlace,
       [](const QuestDataJSON& data) {
         // A craft quest shares the FindItem type: its first list goes to Items and its second to
         // AddativeItems.
         EXPECT_THAT(IDs(data.Items), ElementsAre(Stack("wood").ID(), Stack("stone").ID()));
         EXPECT_THAT(IDs(data.AddativeItems), ElementsAre(Stack("charcoal").ID()));
       }},
      {[] {
         return QuestsManager::AddNewDestructionQuest("ClearTrash", "ClearTrashDesk",
                                                      {"TRASH_1", "TRASH_2"}, "");
       },
       QuestType::Destruction, kPlace,
       [](const QuestDataJSON& data) {
         EXPECT_THAT(data.DestructionsGlobalID, ElementsAre("TRASH_1", "TRASH_2"));
       }},
      {[] { return QuestsManager::AddNewFoundationQuest("Build", "Build", "SITE_1", ""); },
       QuestType::Foundation, kPlace,
       [](const QuestDataJSON& data) { EXPECT_THAT(data.BuildsGlobalID, ElementsAre("SITE_1")); }},
      {[] {
         return QuestsManager::AddNewUpgradeQuest("Upgrade", "FindResourcesToUpgrade", "DRUM_1",
                                                  {Stack("stone", 3)}, "");
       },
       QuestType::Upgrade, kPlace,
       [](const QuestDataJSON& data) {
         // An upgrade names one placed object by its global id and lists the stacks it costs.
         EXPECT_THAT(data.BuildsGlobalID, ElementsAre("DRUM_1"));
         EXPECT_THAT(IDs(data.Items), ElementsAre(Stack("stone").ID()));
       }},
      {[] {
         return QuestsManager::AddNewInteractQuest("AddFuel", "AddFuelToClear", {Kind("crate")},
                                                   {"CRATE_1"}, 9, "");
       },
       QuestType::Interact, 9,
       [](const QuestDataJSON& data) {
         // An interact quest takes its location from the caller, here 9, where the other kinds,
         // apart from the item search, use the current level. It can hold both kinds of objects
         // and single ones by global id.
         EXPECT_THAT(data.BuildsID, ElementsAre(kCrate));
         EXPECT_THAT(data.BuildsGlobalID, ElementsAre("CRATE_1"));
       }},
      {[] {
         return QuestsManager::AddNewUpgradeToBuildQuest(
             "Upgrade", "FindResourcesToUpgrade", "BOARD_1", Kind("crate"), {Stack("wood", 5)}, "");
       },
       QuestType::UpgradeToBuild, kPlace,
       [](const QuestDataJSON& data) {
         // The global id is the object to be rebuilt, and the kind in BuildsID is what it becomes.
         EXPECT_THAT(data.BuildsGlobalID, ElementsAre("BOARD_1"));
         EXPECT_THAT(data.BuildsID, ElementsAre(kCrate));
         EXPECT_THAT(IDs(data.Items), ElementsAre(Stack("wood").ID()));
       }},
      {[] {
         return QuestsManager::AddNewRemoveItemQuest("RemoveItemNature", "RemoveItemNatureDesc",
                                                     Stack("charcoal"), "DRUM_1", "");
       },
       QuestType::RemoveItemFromBuild, kPlace,
       [](const QuestDataJSON& data) {
         EXPECT_THAT(data.BuildsGlobalID, ElementsAre("DRUM_1"));
         EXPECT_THAT(IDs(data.Items), ElementsAre(Stack("charcoal").ID()));
       }},
  };
  int number = 0;
  // The log is not reset between cases, so the quests pile up and the position of a case is also
  // its number: the first is "0. FindWater" and the eighth starts with 7.
  for (const Case& each : cases) {
    const std::string name = each.call();
    EXPECT_EQ(name.substr(0, name.find('.')), std::to_string(number)) << name;
    const QuestDataJSON data = RecordOf(name);
    EXPECT_EQ(data.QuestType, each.type) << name;
    EXPECT_EQ(data.QuestGroup, QuestGroup::Global) << name;
    // The priority is the number negated, so the quest with number 3 gets -3 and sorts ahead of
    // the older ones.
    EXPECT_EQ(data.Priority, -number) << name;
    EXPECT_EQ(data.LocationID, each.location) << name;
    EXPECT_EQ(data.Subgroup, name);
    each.check(data);
    ++number;
  }
}

TEST_F(GeneratedQuests, AnOrderKeepsItsOwnRecordButForItsSubgroupAndTheQuestToReturnTo) {
  QuestDataJSON order(QuestGroup::OrderNPC, QuestType::FindItem);
  // These values differ from what a generated quest would get, 0 for the priority and the current
  // level for the place, so keeping them shows that they were not written over.
  order.Priority = 4;
  order.LocationID = 3;
  // Replaced by the quest's numbered name, unlike the fields around it.
  order.Subgroup = "Orders";
  order.ConversantName = "Mila";
  // The curly quotes are part of the text; it has to come back from the JSON letter for letter and
  // is not read as a date here.
  order.EndTime = "2026’-‘06’-‘01’T’10’:’00’:’00";
  const std::string name = QuestsManager::AddNewQuest("Order", "OrderDesc", order, "");
  const QuestDataJSON data = RecordOf(name);
  EXPECT_EQ(data.QuestGroup, QuestGroup::OrderNPC);
  EXPECT_EQ(data.Priority, 4);
  EXPECT_EQ(data.LocationID, 3);
  EXPECT_EQ(data.ConversantName, "Mila");
  EXPECT_EQ(data.EndTime, order.EndTime);
  EXPECT_EQ(data.Subgroup, "0. Order");
  EXPECT_EQ(data.LastQuest, "");
}

TEST_F(GeneratedQuests, ANewQuestTakesThePlaceOfTheFirstRunningOneThatAsksForTheSame) {
  // Owns the quests, while the list searched below only refers to them, so it has to outlive that
  // list.
  std::vector<std::unique_ptr<Quest>> made;
  // Enters a quest in the log, lets the caller fill in its record, and builds the quest object
  // from it. The factory is given nothing but the name, so the entry and its JSON must be in the
  // log before it is called.
  const auto make = [&](const std::string& name, QuestType type,
                        const std::function<void(QuestDataJSON&)>& author) {
    QuestDataJSON data(QuestGroup::Global, type);
    data.LocationID = kPlace;
    author(data);
    Log().Add(name, "", QuestState::Active);
    Log().SetField(name, "Data JSON", QuestData::ToJSON(data));
    made.push_back(QuestFactory::GetQuest(name));
  };
  make("find", QuestType::FindItem, [](auto& data) {
    data.Items = {Stack("wood", 2), Stack("stone")};
  });
  // Asks for the same kinds as "find" but comes later, so a search that matches both must return
  // "find".
  make("find again", QuestType::FindItem, [](auto& data) {
    data.Items = {Stack("wood"), Stack("stone")};
  });
  // One stack alone, to show that a search for stone finds this and not the pairs above, which
  // also hold stone.
  make("craft", QuestType::FindItem, [](auto& data) { data.Items = {Stack("stone", 3)}; });
  // Matches its two kinds in either order; one kind alone, or a third entry repeating a kind, does
  // not match.
  make("build", QuestType::Build, [](auto& data) { data.BuildsID = {kDrum, kCrate}; });
  make("destroy", QuestType::Destruction, [](auto& data) {
    data.DestructionsGlobalID = {"TRASH_1", "TRASH_2"};
  });
  // Shares DRUM_1 with the two quests of other types below, so a search that ignored the type
  // would return this one for an upgrade as well.
  make("found", QuestType::Foundation, [](auto& data) { data.BuildsGlobalID = {"DRUM_1"}; });
  make("upgrade", QuestType::Upgrade, [](auto& data) { data.BuildsGlobalID = {"DRUM_1"}; });
  // Searched by kinds and by global ids together. An empty list asks for nothing, so two empty
  // lists still find it, but a list that is given must fit: kDrum rules it out even beside the
  // right CRATE_1, and so does a second id it does not hold.
  make("use", QuestType::Interact, [](auto& data) {
    data.BuildsID = {kCrate};
    data.BuildsGlobalID = {"CRATE_1"};
  });
  make("friend", QuestType::RelationNPC, [](auto& data) { data.NpcRelationName = "Mila"; });
  // Found by the kind it turns into; the search is not given the global id.
  make("to build", QuestType::UpgradeToBuild, [](auto& data) {
    data.BuildsGlobalID = {"BOARD_1"};
    data.BuildsID = {kCrate};
  });
  // Both the item and the object must agree, while the count is ignored: 5 charcoal from DRUM_1
  // finds this quest of 2, but the same 2 from DRUM_2 do not.
  make("remove", QuestType::RemoveItemFromBuild, [](auto& data) {
    data.Items = {Stack("charcoal", 2)};
    data.BuildsGlobalID = {"DRUM_1"};
  });
  // The upgrade stages look for objects that do not stand in this scene; no matter here.
  log.TakeErrors();
  // Keeps the order in which the quests were made, which decides the first match.
  SameQuest::Quests active;
  for (const auto& quest : made) active.emplace_back(quest.get());

  using Same = SameQuest;
  // A search, and the name of the quest it must return.
  struct Case {
    std::function<Ref<Quest>()> find;
    const char* same;  // or null for none
  };
  const Case cases[] = {
      // Counts do not matter; the first stack has to be among as many.
      {[&] {
         // Given in the other order and with other counts than "find" holds, and still a match.
         return Same::FindItems(active, {Stack("stone", 9), Stack("wood", 9)});
       },
       "find"},
      {[&] { return Same::FindItems(active, {Stack("stone")}); }, "craft"},
      {[&] { return Same::FindItems(active, {Stack("wood")}); }, nullptr},
      {[&] { return Same::FindItems(active, {}); }, nullptr},
      {[&] {
         // A craft quest is looked for by its ingredients, in any order; a third ingredient that
         // the running quest lacks breaks the match.
         return Same::Craft(active, {Stack("stone"), Stack("wood")});
       },
       "find"},
      {[&] {
         return Same::Craft(active, {Stack("wood"), Stack("stone"), Stack("charcoal")});
       },
       nullptr},
      {[&] {
         return Same::Build(active, {kCrate, kDrum});
       },
       "build"},
      {[&] { return Same::Build(active, {kDrum}); }, nullptr},
      {[&] {
         return Same::Build(active, {kDrum, kCrate, kCrate});
       },
       nullptr},
      {[&] {
         return Same::Destruction(active, {"TRASH_2", "TRASH_1"});
       },
       "destroy"},
      {[&] { return Same::Destruction(active, {"TRASH_1"}); }, nullptr},
      // The same object, but only a quest of the call's own kind.
      {[&] { return Same::Foundation(active, "DRUM_1"); }, "found"},
      {[&] { return Same::Upgrade(active, "DRUM_1"); }, "upgrade"},
      {[&] { return Same::Upgrade(active, "DRUM_2"); }, nullptr},
      {[&] { return Same::Interact(active, {}, {}); }, "use"},
      {[&] { return Same::Interact(active, {kCrate}, {}); }, "use"},
      {[&] { return Same::Interact(active, {}, {"CRATE_1"}); }, "use"},
      {[&] { return Same::Interact(active, {kDrum}, {"CRATE_1"}); }, nullptr},
      {[&] {
         return Same::Interact(active, {}, {"CRATE_1", "CRATE_2"});
       },
       nullptr},
      {[&] { return Same::Relation(active, "Mila"); }, "friend"},
      {[&] { return Same::Relation(active, "Oskar"); }, nullptr},
      {[&] { return Same::UpgradeToBuild(active, kCrate); }, "to build"},
      {[&] { return Same::UpgradeToBuild(active, kDrum); }, nullptr},
      {[&] { return Same::RemoveItem(active, Stack("charcoal", 5), "DRUM_1"); }, "remove"},
      {[&] { return Same::RemoveItem(active, Stack("wood", 2), "DRUM_1"); }, nullptr},
      {[&] { return Same::RemoveItem(active, Stack("charcoal", 2), "DRUM_2"); }, nullptr},
  };
  int number = 0;
  for (const Case& each : cases) {
    ++number;
    const Ref<Quest> found = each.find();
    if (each.same) {
      // Ends the test on a missing quest, because the next line reads its name.
      ASSERT_NE(found, nullptr) << "case " << number;
      EXPECT_EQ(found->Name(), each.same) << "case " << number;
    } else {
      // The message is built only if the check fails, and then there is a quest whose name can be
      // read.
      EXPECT_EQ(found, nullptr) << "case " << number << " found " << found->Name();
    }
  }
}

TEST_F(GeneratedQuests, WithoutAManagerNoQuestIsMade) {
  // Removed at once and not at the end of a step, so that the call below already runs without it.
  QuestsManager::Instance()->GetNode().DestroyNow();
  EXPECT_EQ(QuestsManager::AddNewBuildQuest("Build", "BuildTo", {Kind("drum")}, ""), "");
  // Looks through every state, so that an entry left in some unusual state would show too.
  EXPECT_THAT(Log().Names(engine::kEveryQuestState), IsEmpty());
}

/// Reminders, on the device's clock.
class QuestReminders : public tests::WorldTest {
 protected:
  QuestReminders() {
    engine::MountContent();
    Spawn(R"({"components": [{"$type": "NotificationManager"}]})");
    Step();
  }
  // The clock is set for the whole process, so it is released here; otherwise later tests would
  // run at the time set by this one.
  ~QuestReminders() override { engine::SetDeviceClock(std::nullopt); }

  // Reads the stored notifications straight from the preferences and keeps those whose sender
  // starts with the prefix, in stored order.
  static std::vector<online::Notification> Stored(const std::string& prefix) {
    std::vector<online::Notification> found;
    const auto all = engine::FromJson<online::AllNotifications>(
        engine::GetPreferences().GetString("ALL_NOTIFICATION"));
    for (const auto& each : all.data) {
      if (each.idSender.starts_with(prefix)) found.push_back(each);
    }
    return found;
  }
};

TEST_F(QuestReminders, SevenRemindersComeInTheEveningsOfTheDaysAhead) {
  // Chosen late in the day, after the evening hour of the reminders, to reach the case in which
  // the first one slips by a day.
  engine::SetDeviceClock(engine::DateTime::FromIso("2026-06-01T21:30:00"));
  QuestsManager::AddNotification("ORDER_NPC", "OrderNPCTitle", "OrderNPCText");
  const std::vector<online::Notification> order = Stored("ORDER_NPC");
  ASSERT_EQ(order.size(), 7u);
  std::vector<std::string> ids, dues;
  // Each reminder of the series has its own sender, the name given with a number from 1 to 7
  // added. The due times keep the minutes of the asking and move the hour to 19, so 21:30 gives
  // 19:30. The gaps are one day at first, then two, then five before the last.
  for (const auto& each : order) {
    ids.push_back(each.idSender);
    dues.push_back(each.Due().ToIso());
  }
  EXPECT_THAT(ids, ElementsAre("ORDER_NPC_1", "ORDER_NPC_2", "ORDER_NPC_3", "ORDER_NPC_4",
                               "ORDER_NPC_5", "ORDER_NPC_6", "ORDER_NPC_7"));
  // 21:30 and a day is past the evening of the next day, so the first comes the day after.
  EXPECT_THAT(dues, ElementsAre("2026-06-03T19:30:00", "2026-06-04T19:30:00", "2026-06-05T19:30:00",
                                "2026-06-07T19:30:00", "2026-06-09T19:30:00", "2026-06-11T19:30:00",
                                "2026-06-16T19:30:00"));
  // The title is passed as a key and stored as the text it stands for.
  EXPECT_EQ(order[0].title, "An order is waiting");

  // Asked again, the series moves on and stays seven long.
  engine::SetDeviceClock(engine::DateTime::FromIso("2026-06-02T10:15:00"));
  // The same senders are used again, so the new reminders replace the stored ones; added to them,
  // they would make fourteen.
  QuestsManager::AddNotification("ORDER_NPC", "OrderNPCTitle", "OrderNPCText");
  const std::vector<online::Notification> again = Stored("ORDER_NPC");
  ASSERT_EQ(again.size(), 7u);
  // With seven in the series this prefix fits a single reminder. 10:15 and a day is still before
  // the evening of 3 June, so it comes that same day, at 19:15.
  EXPECT_EQ(Stored("ORDER_NPC_1").at(0).Due().ToIso(), "2026-06-03T19:15:00");
}

}  // namespace
}  // namespace quests
