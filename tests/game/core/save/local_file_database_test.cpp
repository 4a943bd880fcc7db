#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/dialogue/dialogue.h"
#include "game/core/save/local_database.h"
#include "tests/game/core/save/save_test.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using LocalFileDatabaseTest = tests::SaveTest;

/// Makes writes fail part of the way through, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
  }

 private:
  rlimit usual{};
  sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(LocalFileDatabaseTest, KeepsEveryUnreadableFileAndStartsANewPlayer) {
  const std::string good = Progress(12)->ToJson();
  const std::vector<std::string> damaged = {
      good.substr(0, good.size() / 2),
      R"({"player":{"position":"here"}})",
      "{\"quests\":{\"value\":\"\xff\xfe\"}}",
      R"({"player":{"position":{"x":1e999}}})",
      R"({"inventory":{"countMainInventory":{"value":12}}})",
      R"({"date":{"value":"yesterday"}})",
      std::string(100000, '['),
      "null",
  };
  for (const std::string& text : damaged) {
    // The sign-in stores the tree that is in memory, so the damage has to come after it.
    if (!server) server = tests::CreateSaveScene();
    tests::AnnounceSignIn(kGuest);
    engine::WriteFileAtomically(File(), text);
    ASSERT_TRUE(StepUntil(&session::SaveManager::IsInitialized));
    SaveAll();
    EXPECT_THAT(log.TakeErrors(), Not(IsEmpty())) << text;
    EXPECT_EQ(TreeInFile()->Inventory().CountMainInventory(), 8);
  }

  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    if (entry.path().string().starts_with(File().string() + "."))
      kept.push_back(engine::ReadFile(entry));
  }
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(LocalFileDatabaseTest, UnreadableQuestsAreKeptAndTheRestIsPlayed) {
  const auto progress = Progress(12);
  progress->Quests().SetValue("{broken");
  engine::WriteFileAtomically(File(), progress->ToJson());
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
      for (;;) {  // Saves until it is killed.
        session::SaveManager::Instance()->StartRoutine(
            session::SaveManager::Database().SetAllValue(Tree()));
      }
    }

    usleep(1000 + attempt * 731);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    ASSERT_EQ(TreeInFile()->Locations().ViewObjects(tests::kHollow).size(), kObjects);
  }

  session::SaveManager::Instance()->StartRoutine(
      session::SaveManager::Database().SetAllValue(Tree()));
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
  EXPECT_EQ(engine::ReadFile(File()), "\ndate:{33}\n\nmail.data.4:{2}\n");
}

}  // namespace
}  // namespace core
