/*
 * Checks what becomes of a guest's save file when its text is damaged, the disk is full or the
 * process is killed. Most cases sign in, change the tree or the file, save, and then read the file
 * back to compare it with the tree in memory. Messages collects what the player is told, and
 * FullDisk makes writes fail for as long as it is in scope. The last test covers the older
 * line-by-line store on its own.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/dialogue/dialogue.h"
#include "game/core/event_bus.h"
#include "game/core/save/local_database.h"
#include "game/events/message_handlers.h"
#include "tests/game/core/save/save_test.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Hears what the player is told in a message box, as "Key argument...".
class Messages : public engine::Component, public events::IMessageUIHandler {
 public:
  std::vector<std::string> told;

 private:
  void OnCreate() override { EventBus::Subscribe(this); }
  void ShowMessagePanelSuccess(std::string_view key,
                               const std::vector<std::string>& arguments) override {
    told.push_back(fmt::format("{} {}", key, fmt::join(arguments, " ")));
  }
  void ShowMessagePanel(std::string_view) override {}
  void ShowMessagePanel(std::string_view, std::function<void()>, std::function<void()>) override {}
  void ShowMessagePanel(std::string_view, std::function<void()>, std::function<void()>,
                        const std::vector<std::string>&) override {}
  void ShowMessagePanel(std::string_view, std::function<void()>) override {}
  void ShowMessagePanelError(std::string_view) override {}
  void ShowMessage(std::string_view) override {}
  void CloseMessage(std::string_view) override {}
  void CloseMessagePanel() override {}
};

class LocalFileDatabaseTest : public tests::SaveTest {
 protected:
  engine::Ref<Messages> messages = engine::Node::Create("Messages")->Add<Messages>();
};

/// Makes writes fail part of the way through, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 100 bytes. The hard limit stays as it was, since an ordinary
    // process may not raise that again and the destructor could not undo it.
    const rlimit tight{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() {
    // The limit goes back up before the old handler returns, so no write can raise the signal
    // while its default action, which ends the process, is in force.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
  }

 private:
  rlimit usual{};
  // Member initialisers run before the constructor's body, so the signal is already ignored when
  // the limit drops. A write past the limit then fails with an error instead of ending the
  // process.
  sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(LocalFileDatabaseTest, KeepsEveryUnreadableFileAndStartsANewPlayer) {
  const std::string good = Progress(12)->ToJson();
  // Damage is more than broken syntax: several of these are well-formed JSON whose content cannot
  // be used as a save, such as a bare null or a text where a position belongs.
  const std::vector<std::string> damaged = {
      good.substr(0, good.size() / 2),
      R"({"player":{"position":"here"}})",
      "{\"quests\":{\"value\":\"\xff\xfe\"}}",
      R"({"player":{"position":{"x":1e999}}})",
      R"({"inventory":{"countMainInventory":{"value":12}}})",
      R"({"date":{"value":"yesterday"}})",
      std::string(100000, '['),
      "null",
      "",
  };
  for (const std::string& text : damaged) {
    // The sign-in stores the tree that is in memory, so the damage has to come after it.
    if (!server) server = tests::CreateSaveScene();
    tests::AnnounceSignIn(kGuest);
    engine::FileWriter::FinishAll();
    engine::WriteFileAtomically(File(), text);
    ASSERT_TRUE(StepUntil(&session::SaveManager::IsInitialized));
    SaveAll();
    EXPECT_THAT(log.TakeErrors(), Not(IsEmpty())) << text;
    EXPECT_EQ(TreeInFile()->Inventory().CountMainInventory(), 8);
    ASSERT_THAT(messages->told, testing::SizeIs(1));
    // The message reads "SaveUnreadable", a space, then the path of the copy. sizeof counts the
    // closing null as well, so it gives 14 + 1 = 15, which skips the space too. The exchange
    // empties the list, so the next pass again expects exactly one message.
    const std::string aside = std::exchange(messages->told, {})[0].substr(sizeof("SaveUnreadable"));
    EXPECT_EQ(engine::ReadFile(aside), text);
  }

  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    // The added dot leaves out the save file itself, which by now holds the new player's tree.
    if (entry.path().string().starts_with(File().string() + "."))
      kept.push_back(engine::ReadFile(entry));
  }
  // Nine damaged texts must give nine copies, so a later copy may not replace an earlier one. A
  // directory is listed in no fixed order, hence the unordered match.
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(LocalFileDatabaseTest, MendsWrongKindsAndNumbersOutOfRangeAndKeepsTheOriginal) {
  struct Case {
    std::string_view damage;  ///< A member for the save's "inventory".
    std::vector<std::string> mended;
    std::function<bool(Data&)> isMended;
  };
  const Case cases[] = {
      {R"("countMainInventory":{"value":-3})",
       {"inventory.countMainInventory.value: -3 is out of range, so it reads as 0"},
       [](Data& tree) { return tree.Inventory().CountMainInventory() == 0; }},
      {R"("countMainInventory":{"value":1e9})",
       {"inventory.countMainInventory.value: 1000000000 is out of range, so it reads as 1000"},
       [](Data& tree) { return tree.Inventory().CountMainInventory() == 1000; }},
      {R"("mainInventory":{"data":[{"id":10,"count":-4},{"id":999,"count":2},{"id":10,"count":3}]})",
       {"inventory.mainInventory.data.0.count: -4 is out of range, so it reads as 0",
        "inventory.mainInventory.data.1: there is no item 999, so the stack is empty"},
       [](Data& tree) {
         // The stack of the unknown item 999 is emptied but keeps its place, so the third stack is
         // still found at index 2 with its count of 3.
         const save::Stacks& bag = tree.Inventory().MainInventory();
         return bag.Count() == 3 && bag[0]->Count() == 0 && bag[1]->ID() == kNoItem &&
                bag[2]->Count() == 3;
       }},
      {R"("mainInventory":[{"id":10,"count":1}],"moneyInventory":{"data":[null,5]})",
       {"inventory.mainInventory: expected a record, found a list, so it reads as missing",
        "inventory.moneyInventory.data.0: it is null",
        "inventory.moneyInventory.data.1: expected a record, found a number, so it reads as "
        "missing"},
       [](Data& tree) { return tree.Inventory().MainInventory().Count() == 0; }},
      {R"("countMainInventory":null,"lastUpdateCountTickets":{"value":[1]})",
       {"inventory.countMainInventory: it is null",
        "inventory.lastUpdateCountTickets.value: expected a text, found a list, so it reads as "
        "missing"},
       [](Data& tree) { return tree.Inventory().CountMainInventory() == 0; }},
  };
  for (const Case& each : cases) {
    std::string text = Progress(12)->ToJson();
    // The searched text is 13 characters long, so the damage lands just inside the brace, ahead of
    // the save's own members. Where the save already has a member of that name, the name occurs
    // twice, and the case counts on the first being read.
    text.insert(text.find(R"("inventory":{)") + 13, fmt::format("{},", each.damage));
    if (!server) server = tests::CreateSaveScene();
    tests::AnnounceSignIn(kGuest);
    engine::FileWriter::FinishAll();
    engine::WriteFileAtomically(File(), text);
    ASSERT_TRUE(StepUntil(&session::SaveManager::IsInitialized));
    SaveAll();

    EXPECT_EQ(Tree().Mended(), each.mended) << each.damage;
    EXPECT_TRUE(each.isMended(Tree())) << each.damage;
    // A mended save is still the player's own. It must not be taken for a new one, which would
    // start the player over.
    EXPECT_FALSE(Tree().IsNeverSaved()) << each.damage;
    // The file was written again from the mended tree, so reading it back finds nothing left to
    // mend.
    EXPECT_THAT(TreeInFile()->Mended(), IsEmpty()) << each.damage;
    ASSERT_THAT(messages->told, testing::SizeIs(1)) << each.damage;
    // "SaveMended" has 10 letters, and sizeof gives 11, which skips the space before the path.
    const std::string original = std::exchange(messages->told, {})[0].substr(sizeof("SaveMended"));
    EXPECT_EQ(engine::ReadFile(original), text) << each.damage;
    std::filesystem::remove(original);
  }
}

TEST_F(LocalFileDatabaseTest, FullDiskIsToldOnceAndTheChangeIsWrittenWhenSpaceReturns) {
  SignIn(kGuest);
  const std::string before = engine::ReadFile(File());
  {
    const FullDisk fullDisk;
    Tree().Inventory().SetCountMainInventory(12);
    SaveAll();
    // Four retry periods pass while the disk is still full. The single error and the single
    // message checked below show that repeated failures stay quiet.
    StepSeconds(LocalFileDatabase::kRetrySeconds * 4);
    EXPECT_EQ(engine::ReadFile(File()), before);
    EXPECT_FALSE(session::SaveManager::Database().IsSettled());
  }
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Game.txt")));
  // The trailing space comes from the "{} {}" format with an empty list of arguments.
  EXPECT_THAT(messages->told, ElementsAre("SaveFailed "));

  // No further change is needed for the waiting one to reach the disk.
  StepSeconds(LocalFileDatabase::kRetrySeconds + 0.5);
  EXPECT_EQ(TreeInFile()->Inventory().CountMainInventory(), 12);
  EXPECT_TRUE(session::SaveManager::Database().IsSettled());
  EXPECT_THAT(messages->told, testing::SizeIs(1));
}

TEST_F(LocalFileDatabaseTest, UnreadableQuestsAreKeptAndTheRestIsPlayed) {
  const auto progress = Progress(12);
  progress->Quests().SetValue("{broken");
  engine::WriteFileAtomically(File(), progress->ToJson());
  // Set before the sign-in, to show that dialogue state from earlier is cleared even when the
  // saved quests cannot be read to replace it.
  engine::GetDialogue().SetVariable("Stale", true);
  SignIn(kGuest);

  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("quests")));
  EXPECT_EQ(Tree().Inventory().CountMainInventory(), 12);
  EXPECT_FALSE(engine::GetDialogue().Variable("Stale").IsSet());
  EXPECT_EQ(engine::ReadFile(folder.Path() / "Quests.txt.damaged"), "{broken");
}

TEST_F(LocalFileDatabaseTest, FullDiskIsLoggedAndLeavesTheLastGoodFile) {
  SignIn(kGuest);
  StepSeconds(2);
  const std::string before = engine::ReadFile(File());
  {
    const FullDisk fullDisk;
    Tree().Inventory().SetCountMainInventory(12);
    SaveAll();
  }
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Game.txt")));
  EXPECT_EQ(engine::ReadFile(File()), before);

  // This save changes nothing but the location, yet the slot count of 12 from the failed save must
  // reach the file with it.
  Tree().Player().SetLocationID(tests::kHollow);
  SaveAll();
  EXPECT_EQ(TreeInFile()->Inventory().CountMainInventory(), 12);
}

TEST_F(LocalFileDatabaseTest, KillAtAnyMomentLeavesAFileThatLoads) {
  constexpr int kObjects = 100;
  SignIn(kGuest);
  for (int number = 0; number < kObjects; ++number) {
    Tree().Locations().AddObject(Object(fmt::format("TRASH_{}", number)), tests::kHollow);
  }
  SaveAll();

  for (int attempt = 0; attempt < 25; ++attempt) {
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      for (;;) {  // Saves until it is killed, each write replacing the last as it goes.
        // The child starts with the parent's tree of 100 objects and does not change it, so every
        // complete file it writes holds 100.
        session::SaveManager::Instance()->StartRoutine(
            session::SaveManager::Database().SetAllValue(Tree()));
        // Even attempts wait for each write to finish, and odd ones start the next save without
        // waiting, so the kill meets both patterns.
        if (attempt % 2 == 0) engine::FileWriter::FinishAll();
      }
    }

    // The kill comes 731 microseconds later with each attempt, from 1000 up to 18544, so it falls
    // at different points of a write.
    usleep(1000 + attempt * 731);
    kill(game, SIGKILL);
    // Waits until the child is really gone, so nothing else is writing when the file is read.
    waitpid(game, nullptr, 0);
    ASSERT_EQ(TreeInFile()->Locations().ViewObjects(tests::kHollow).size(), kObjects);
  }

  session::SaveManager::Instance()->StartRoutine(
      session::SaveManager::Database().SetAllValue(Tree()));
  engine::FileWriter::FinishAll();
  // One complete save by the parent must leave no partly written files behind from the killed
  // children.
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_THAT(entry.path().filename(), testing::AnyOf("Game.txt", "preferences.json"));
  }
}

using LocalDatabaseTest = tests::SaveTest;

TEST_F(LocalDatabaseTest, KeepsOneLineForEachPath) {
  const auto store =
      engine::Node::Create("Store")->Add(std::make_unique<LocalDatabase>(folder.Path()));
  const UploadData changes[] = {
      {"date", "1"},
      {"mail.data", "2", UploadData::Type::Add, UploadData::TypeObject::Array, 4},
      {"date", "33"},
  };
  for (const UploadData& change : changes) store->StartRoutine(store->SetValue(Data(), change));
  // The second "date" takes the place of the first instead of adding a line, and the array change
  // has its index 4 joined to the path.
  EXPECT_EQ(engine::ReadFile(File()), "\ndate:{33}\n\nmail.data.4:{2}\n");
}

}  // namespace
}  // namespace core
