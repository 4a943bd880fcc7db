/*
 * Follows letters from the saved mail through reading, with the items and quests they bring, to
 * the mailbox in the scene and its menu. Tests send through MailManager, look up the stored letter
 * with Find() and read that one, while `screens` and `updates` note what was announced. The
 * fixtures build on one another: the first sets up the quest data, the second places a mailbox and
 * the third opens the menu for it, so Open() has to come before Show().
 */
#include "game/core/records/mail.h"
#include "engine/assets/assets.h"
#include "engine/dialogue/dialogue.h"
#include "engine/platform/window/application.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/events/hud_handlers.h"
#include "game/events/message_handlers.h"
#include "game/events/object_menu_handlers.h"
#include "game/events/target.h"
#include "game/objects/orders/mail_box.h"
#include "game/online/mail/mail_manager.h"
#include "game/player/player_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/ui/kit/recipes/recource_view.h"
#include "game/ui/menus/mail/letter_view.h"
#include "game/ui/menus/mail/mail_menu.h"
#include "tests/game/quests/quest_level_test.h"

namespace online {
namespace {

using core::Letter;
using core::TypeLetter;
using engine::QuestState;
using engine::Ref;
using quests::QuestsManager;
using session::SaveManager;
using testing::ElementsAre;

/// Hears the message panel and the markers.
struct Screens : engine::Object, events::IMessageUIHandler, events::ITargetUIHandler {
  // The one form that is recorded. A message shown through another overload leaves `messages`
  // unchanged.
  void ShowMessagePanel(std::string_view key) override { messages.emplace_back(key); }
  void ShowMessagePanel(std::string_view, std::function<void()>, std::function<void()>) override {}
  void ShowMessagePanel(std::string_view, std::function<void()>, std::function<void()>,
                        const std::vector<std::string>&) override {}
  void ShowMessagePanel(std::string_view, std::function<void()>) override {}
  void ShowMessagePanelSuccess(std::string_view, const std::vector<std::string>&) override {}
  void ShowMessagePanelError(std::string_view) override {}
  void ShowMessage(std::string_view) override {}
  void CloseMessage(std::string_view) override {}
  void CloseMessagePanel() override {}

  void ShowTarget(const events::Target& target) override { markers.push_back("show " + target.ID); }
  void UpdateTarget(const events::Target&) override {}
  void HideTarget(const events::Target& target) override { markers.push_back("hide " + target.ID); }
  void HideEmptyTarget() override {}
  void ShowQuestTarget(const quests::QuestTarget&) override {}
  void HideQuestTarget(const quests::QuestTarget&) override {}

  std::vector<std::string> messages, markers;
};

// The fixture shares its name with core::Mail, the store of letters, which is why the store is
// written with its namespace here.
class Mail : public tests::QuestLevelTest {
 protected:
  Mail() {
    core::EventBus::Subscribe(&screens);
    // Counts each announced change of the mail, which tells a refused letter from a stored one.
    MailManager::OnUpdateMail.Add(&screens, [this] { ++updates; });
    // A quest of Vera's, whose letter has been read already by some, and one that nobody authored.
    Add("quests/Parcel", R"("$type": "QuestData", "id": 38, "nameQuest": "Parcel",
        "group": "Main", "questType": "TalkNPC", "npc": "characters/vera", "sendLetter": true,
        "letterView": {"text": "VERA_PARCEL"})");
    Add("quests", R"("$type": "QuestsData", "questDatas": ["quests/Parcel"])");
    QuestsManager::SetQuestsData(engine::LoadAsset<quests::QuestsData>("quests"));
    // The log knows the quest under the same id, 38, as the quest data above.
    Log().Add("Parcel", "LostParcelDescription", QuestState::Unassigned);
    Log().SetField("Parcel", "Data ID", 38);
  }

  static core::Mail& Stored() { return SaveManager::GetData().Mail(); }
  /// The stored letter with that text.
  static const Letter& Find(const std::string& text) {
    for (const Letter& letter : Stored()) {
      // Returns the stored object itself, since reading a copy would not mark it. A text that is
      // not found throws, so a test cannot go on with a wrong letter.
      if (letter.TextKey() == text) return letter;
    }
    throw std::runtime_error("no letter " + text);
  }
  static std::vector<std::string> Texts(const std::vector<Letter>& letters) {
    std::vector<std::string> texts;
    for (const Letter& letter : letters) texts.push_back(letter.TextKey());
    return texts;
  }
  /// The names of the quests that run, as the log numbers them.
  static std::vector<std::string> Running() {
    // A quest in the state ReturnToNPC still counts as running.
    return Log().Names(QuestState::Active | QuestState::ReturnToNPC);
  }

  Screens screens;
  int updates = 0;
};

TEST_F(Mail, TheMailListsAndReadsItsOwnLettersOnly) {
  core::Mail mail;
  mail.Add({"A", TypeLetter::Gaming});
  mail.Add({"B", TypeLetter::System});
  mail.Add({"C", TypeLetter::Gaming});
  EXPECT_THAT(Texts(mail.GetLetters(TypeLetter::Gaming)), ElementsAre("A", "C"));
  EXPECT_THAT(Texts(mail.GetLetters(TypeLetter::System)), ElementsAre("B"));

  // A copy is another letter, however alike: reading it changes nothing.
  const Letter copy = *mail[2];
  mail.Read(copy);
  EXPECT_TRUE(mail.IsContainceNonReadLetter());
  EXPECT_THAT(Texts(mail.GetNonReadLetters()), ElementsAre("A", "B", "C"));

  mail.Read(*mail[0]);
  mail.Read(*mail[2]);
  EXPECT_TRUE(mail[0]->IsRead());
  EXPECT_THAT(Texts(mail.GetNonReadLetters()), ElementsAre("B"));
  mail.Read(*mail[1]);
  EXPECT_FALSE(mail.IsContainceNonReadLetter());

  // What a letter brings is a copy.
  const Letter gift("Gift", TypeLetter::Gaming, {Stack("wood", 2)});
  std::vector<core::FastItem> items = gift.Items();
  items.clear();
  EXPECT_EQ(gift.Items().size(), 1u);
}

TEST_F(Mail, ALetterIsSentOnceByItsTextReadOrNot) {
  MailManager::SendLetter({"Hello", TypeLetter::Gaming});
  EXPECT_EQ(updates, 1);
  // The same text is refused although type and items differ, so its wood never arrives.
  MailManager::SendLetter({"Hello", TypeLetter::System, {Stack("wood", 3)}});
  EXPECT_EQ(updates, 1);
  ASSERT_TRUE(MailManager::ReadLetter(Find("Hello")));
  EXPECT_EQ(updates, 2);
  // Reading the letter does not free its text for a second sending.
  MailManager::SendLetter({"Hello", TypeLetter::Gaming});
  EXPECT_EQ(updates, 2);
  // Keys differ by case.
  MailManager::SendLetter({"hello", TypeLetter::Gaming});
  EXPECT_EQ(Stored().Count(), 2);
  EXPECT_TRUE(Stored()[0]->IsRead());
  EXPECT_EQ(CountOf("wood"), 0);
}

TEST_F(Mail, ReadingGrantsTheItemsOnlyWhenAllOfThemFit) {
  // More stone than the bag can hold, so the whole letter is refused: no part of it is granted,
  // and it stays unread.
  MailManager::SendLetter({"Heavy", TypeLetter::Gaming, {Stack("stone", 5000)}});
  MailManager::SendLetter({"Light", TypeLetter::Gaming, {Stack("stone", 2), Stack("gold", 30)}});
  // The two sends have been counted already.
  const int updatesBefore = updates;

  EXPECT_FALSE(MailManager::ReadLetter(Find("Heavy")));
  EXPECT_THAT(screens.messages, ElementsAre("NoInventorySpace"));
  EXPECT_FALSE(Find("Heavy").IsRead());
  EXPECT_EQ(CountOf("stone"), 0);
  EXPECT_EQ(updates, updatesBefore);

  ASSERT_TRUE(MailManager::ReadLetter(Find("Light")));
  EXPECT_TRUE(Find("Light").IsRead());
  EXPECT_EQ(CountOf("stone"), 2);
  // Gold is paid into the money count.
  EXPECT_EQ(Carried().GetCountMoney(), 30);
}

TEST_F(Mail, ALettersQuestStartsAsASideQuestWithoutALetterUnlessItHasSucceeded) {
  MailManager::SendLetter({"Invite", TypeLetter::Gaming, {}, "Parcel"});
  ASSERT_TRUE(MailManager::ReadLetter(Find("Invite")));
  const std::vector<std::string> running = Running();
  ASSERT_EQ(running.size(), 1u);
  // The log puts a number before the name, so only the ending is compared.
  EXPECT_TRUE(running[0].ends_with(". Parcel"));
  EXPECT_EQ(Log().Field(running[0], "Display Name").AsString(), "Parcel");
  EXPECT_EQ(Log().Field(running[0], "Description").AsString(), "LostParcelDescription");
  // The log holds a changed copy of the quest data. The authored quest is in group Main and sends
  // the letter VERA_PARCEL; started from a letter it is Side and sends none, but keeps its id and
  // its NPC.
  const core::QuestDataJSON data =
      quests::QuestData::Parse(Log().Field(running[0], "Data JSON").AsString());
  EXPECT_EQ(data.ID, 38);
  EXPECT_EQ(data.QuestGroup, core::QuestGroup::Side);
  EXPECT_FALSE(data.SendLetter);
  EXPECT_EQ(data.Letter.TextKey(), "");
  EXPECT_EQ(data.ConversantName, "Vera");

  // A letter whose quest has succeeded only brings its items.
  Log().SetState("Parcel", QuestState::Success);
  MailManager::SendLetter({"Thanks", TypeLetter::Gaming, {Stack("wood", 1)}, "Parcel"});
  ASSERT_TRUE(MailManager::ReadLetter(Find("Thanks")));
  // Still the one quest from the first letter.
  EXPECT_EQ(Running().size(), 1u);
  EXPECT_EQ(CountOf("wood"), 1);

  // One that names no authored quest is read all the same, and says so in the log.
  MailManager::SendLetter({"Stray", TypeLetter::Gaming, {}, "Nobody's"});
  EXPECT_TRUE(MailManager::ReadLetter(Find("Stray")));
  EXPECT_TRUE(Find("Stray").IsRead());
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Quest Nobody's is not found. Check Letter and QuestsData"));
}

TEST_F(Mail, OnlyTheLetterOfTheRunningVersionIsSentOnceTheSaveIsReadyAndASecondHasPassed) {
  const std::string version = engine::Application::Version();
  // Just one entry equals the running version. "{0}.1" begins with it, so a comparison by prefix
  // would send that letter as well. Equal minCount and maxCount fix the amount at 4.
  Add("mail_manager",
      fmt::format(R"("components": [{{"$type": "MailManager", "versionLetterViews": [
      {{"version": "0.0.1", "letterView": {{"text": "Old"}}}},
      {{"version": "{0}", "letterView": {{"text": "Now", "typeLetter": "System",
        "items": [{{"resurce": "items/crystal", "minCount": 4, "maxCount": 4}}]}}}},
      {{"version": "{0}.1", "letterView": {{"text": "Newer"}}}},
      {{"version": "99.0.0", "letterView": {{"text": "Future"}}}}]}}])",
                  version));
  const Ref<MailManager> manager =
      engine::LoadAsset<engine::Node>("mail_manager")->Instantiate()->Get<MailManager>();
  Step(2);
  // A failed sign-in sends them too.
  manager->SignIn(nullptr);
  // 0.8 seconds is too early; with 0.4 more the second has passed.
  StepSeconds(0.8);
  EXPECT_EQ(Stored().Count(), 0);
  StepSeconds(0.4);
  ASSERT_EQ(Stored().Count(), 1);
  EXPECT_EQ(Stored()[0]->TextKey(), "Now");
  EXPECT_EQ(Stored()[0]->GetTypeLetter(), TypeLetter::System);
  EXPECT_EQ(Stored()[0]->Items().at(0).Count(), 4);

  // However often the player signs in, and once it has been read too.
  ASSERT_TRUE(MailManager::ReadLetter(*Stored()[0]));
  manager->SignIn(nullptr);
  StepSeconds(1.5);
  EXPECT_EQ(Stored().Count(), 1);
}

// Fails as soon as the application version changes without an entry for it in the shipped
// template.
TEST_F(Mail, TheShippedMailHasALetterForThisVersion) {
  const Ref<MailManager> shipped =
      engine::LoadAsset<engine::Node>("templates/managers/mail")->Get<MailManager>();
  ASSERT_TRUE(shipped);
  const auto& entries = shipped->VersionLetterViews();
  EXPECT_TRUE(std::ranges::any_of(entries, &MailManager::VersionLetterView::IsCurrentVersion))
      << "a version letter for " << engine::Application::Version()
      << " belongs in templates/managers/mail.lua";
}

class MailBoxTest : public Mail {
 protected:
  // Written into the scene below, so that Box() can find the mailbox by it.
  static constexpr const char* kBoxID = "STATIC_SCENE_7";

  void Open() {
    Enter(fmt::format(R"({{"name": "Box", "components": [{{"$type": "MailBox",
        "objectKey": "STATIC_SCENE", "globalID": "{}"}}]}})",
                      kBoxID));
    // Gives the mailbox time to start and to look at the mail; letters sent before Open() are
    // already stored then.
    StepSeconds(0.5);
  }
  static Ref<objects::MailBox> Box() {
    return objects::InteractiveObject::Find(kBoxID).As<objects::MailBox>();
  }
};

TEST_F(MailBoxTest, ItsMarkerStandsWhileAnUnreadLetterWaits) {
  MailManager::SendLetter({"Wood", TypeLetter::Gaming, {Stack("wood", 2)}});
  Open();
  ASSERT_TRUE(Box());
  EXPECT_THAT(screens.markers, ElementsAre(std::string("show ") + kBoxID));
  EXPECT_TRUE(Box()->IsContainsItemOnLetters(engine::LoadAsset<core::Item>("items/wood")));
  EXPECT_FALSE(Box()->IsContainsItemOnLetters(engine::LoadAsset<core::Item>("items/stone")));

  MailManager::SendLetter({"Note", TypeLetter::System});
  // Cleared after the second letter was sent, so what follows comes from the reading. The note is
  // still unread, hence the marker is shown again, not hidden.
  screens.markers.clear();
  ASSERT_TRUE(MailManager::ReadLetter(Find("Wood")));
  EXPECT_THAT(screens.markers, ElementsAre(std::string("show ") + kBoxID));
  // A read letter's items count no more, though it still lists them.
  EXPECT_FALSE(Box()->IsContainsItemOnLetters(engine::LoadAsset<core::Item>("items/wood")));
  ASSERT_TRUE(MailManager::ReadLetter(Find("Note")));
  // No unread letter is left.
  EXPECT_EQ(screens.markers.back(), std::string("hide ") + kBoxID);
}

class MailMenuTest : public MailBoxTest {
 protected:
  // What a player sees of a row: the visible marks, not the state of the letter. The default
  // comparison lets whole lists be compared in one go.
  struct Row {
    std::string text;
    bool unread;
    bool canOpen;
    bool operator==(const Row&) const = default;
  };
  Ref<ui::MailMenu> Show() {
    // The host has to exist, and to have had a step, before the event is raised, so that there is
    // a menu to answer it.
    host = engine::LoadAsset<engine::Node>("templates/menu_host")->Instantiate();
    Step();
    core::EventBus::RaiseEvent(&events::IMailUIHandler::ShowMail, Box(),
                               player::PlayerManager::GetPlayerController());
    Step(2);
    const Ref<engine::Node> screen = host->Find("MailMenu");
    // Null when no menu screen is found, so callers assert it first.
    return screen ? screen->Get<ui::MailMenu>() : nullptr;
  }
  static std::vector<Row> Rows(const ui::MailMenu& menu) {
    std::vector<Row> rows;
    for (const Ref<ui::LetterView>& view : menu.Letters()) {
      const engine::Node& row = view->GetNode();
      rows.push_back({view->Letter().TextKey(), engine::IsWidgetVisible(*row.Find("Unread")),
                      engine::IsWidgetVisible(*row.Find("Open"))});
    }
    return rows;
  }
  static std::string Counter(const ui::MailMenu& menu, std::string_view name) {
    return menu.GetNode().Find(name)->Get<engine::Label>()->Text();
  }

  Ref<engine::Node> host;
};

TEST_F(MailMenuTest, RowsListTheReadLettersFirstAndReadingOneMovesIt) {
  MailManager::SendLetter({"A", TypeLetter::Gaming});
  MailManager::SendLetter({"B", TypeLetter::Gaming});
  MailManager::SendLetter({"C", TypeLetter::Gaming});
  ASSERT_TRUE(MailManager::ReadLetter(Find("B")));
  MailManager::SendLetter({"Notice", TypeLetter::System});
  Open();
  const Ref<ui::MailMenu> menu = Show();
  ASSERT_TRUE(menu);
  EXPECT_TRUE(Box()->IsUse());
  // B has been read and comes first; A and C follow in the order sent. The notice is of the other
  // type and is missing here.
  EXPECT_EQ(Rows(*menu),
            (std::vector<Row>{{"B", false, false}, {"A", true, true}, {"C", true, true}}));
  // Unread letters out of those of the type: A and C out of three.
  EXPECT_EQ(Counter(*menu, "GamingCount"), "2/3");
  EXPECT_EQ(Counter(*menu, "SystemCount"), "1/1");

  menu->OpenLetter(menu->Letters()[1]);
  EXPECT_EQ(menu->OpenedLetter()->Letter().TextKey(), "A");
  menu->CloseLetter(menu->OpenedLetter());
  // A is read now and joins B, again in the order sent, which puts it before B. Of the three, C is
  // left unread.
  EXPECT_EQ(Rows(*menu),
            (std::vector<Row>{{"A", false, false}, {"B", false, false}, {"C", true, true}}));
  EXPECT_EQ(Counter(*menu, "GamingCount"), "1/3");

  // The other tab, and back: the tab stays across rebuilds.
  menu->UpdateLetter(TypeLetter::System);
  Step();
  EXPECT_EQ(Rows(*menu), (std::vector<Row>{{"Notice", true, true}}));
  menu->UpdateView();
  EXPECT_EQ(menu->CurrentType(), TypeLetter::System);

  // Closing gives the mailbox back, and its marker is looked at again.
  screens.markers.clear();
  menu->OnClickClose();
  EXPECT_FALSE(Box()->IsUse());
  // C and the notice are still unread, so the marker is shown.
  EXPECT_THAT(screens.markers, ElementsAre(std::string("show ") + kBoxID));
}

TEST_F(MailMenuTest, ALetterThatDoesNotFitStaysUnreadAndCanBeOpenedAgain) {
  MailManager::SendLetter({"Heavy", TypeLetter::Gaming, {Stack("stone", 5000)}});
  Open();
  const Ref<ui::MailMenu> menu = Show();
  ASSERT_TRUE(menu);
  menu->OpenLetter(menu->Letters()[0]);
  menu->CloseLetter(menu->OpenedLetter());
  EXPECT_THAT(screens.messages, ElementsAre("NoInventorySpace"));
  EXPECT_EQ(Rows(*menu), (std::vector<Row>{{"Heavy", true, true}}));
  EXPECT_FALSE(Find("Heavy").IsRead());
}

TEST_F(MailMenuTest, TheOpenedLetterShowsItsSenderAndItsItems) {
  struct Case {
    Letter letter;
    std::string from;
  };
  // The same text has two senders here, as the type decides for the System letter. The Gaming
  // letters take the name from their quest's NPC, and one without a quest, or with a quest that
  // nobody authored, gets the question marks.
  const std::vector<Case> cases = {
      {{"RESET_SAVE", TypeLetter::System}, "From: Developers"},
      {{"RESET_SAVE", TypeLetter::Gaming}, "From: ???"},
      {{"VERA_PARCEL", TypeLetter::Gaming, {}, "Parcel"}, "From: Vera"},
      {{"VERA_PARCEL", TypeLetter::Gaming, {}, "Nobody's"}, "From: ???"},
  };
  for (const Case& each : cases) EXPECT_EQ(ui::LetterView::FromText(each.letter), each.from);

  MailManager::SendLetter(
      {"Three", TypeLetter::Gaming, {Stack("wood", 2), Stack("stone", 3), Stack("gold", 7)}});
  MailManager::SendLetter({"One", TypeLetter::Gaming, {Stack("plank", 4)}});
  Open();
  const Ref<ui::MailMenu> menu = Show();
  ASSERT_TRUE(menu);
  // Looks up the opened letter anew on each call, so one function serves both letters.
  const auto counts = [&] {
    std::vector<std::string> texts;
    for (const auto& entry : menu->OpenedLetter()->Rewards()) {
      texts.push_back(entry->GetNode().Find("CountText")->Get<engine::Label>()->Text());
    }
    return texts;
  };
  menu->OpenLetter(menu->Letters()[0]);
  EXPECT_THAT(counts(), ElementsAre("x2", "x3", "x7"));
  menu->CloseLetter(menu->OpenedLetter());
  // Three has been read and stays at index 0, as read letters come first; One is still at 1. Its
  // single count shows that no entry of the three before is left.
  menu->OpenLetter(menu->Letters()[1]);
  EXPECT_THAT(counts(), ElementsAre("x4"));
}

}  // namespace
}  // namespace online
