/*
 * Drives the save manager from sign-in to quit against the fake server and the guest's file. Tests
 * change the tree, let frames pass, and compare what reached either store. The trees are told
 * apart by their slot count: 8 for a new player, and other numbers such as 12, 16 or 20 for
 * progress. Holding back the server's writes opens the moments between a change and its arrival,
 * when an account may change or a quit may begin.
 */
#include "engine/platform/preferences.h"
#include "game/core/records/status_value.h"
#include "tests/game/core/save/save_test.h"
#include "tests/support/memory_keyring.h"

namespace core {
namespace {

using engine::GetPreferences;
using engine::Value;
using engine::Vector3;
using std::filesystem::exists;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using tests::kBunker;
using tests::kHollow;

constexpr std::string_view kHintKey = "BoostCraft_Completed";
constexpr std::string_view kChangesWait = "Changes wait to be sent";

class SaveManagerTest : public tests::SaveTest {
 protected:
  static int Slots(const std::shared_ptr<Data>& data) {
    return data->Inventory().CountMainInventory();
  }

  /// The game starts with a guest's file of 12 slots, and with `stored` on the server.
  void StartWithGuestFile(const std::shared_ptr<Data>& stored) {
    engine::WriteFileAtomically(File(), Progress(12)->ToJson());
    // This preference goes with the guest's progress, and tests check whether it outlives a change
    // to an account.
    GetPreferences().SetInt(kHintKey, 1);
    server = tests::CreateSaveScene();
    if (stored) server->state = Value::Parse(stored->ToJson());
  }

  /// A quit is held for a few seconds, and a few more if it says that changes wait.
  void Quit() {
    world.BeginQuit();
    ASSERT_TRUE(StepUntil([&] { return !world.IsQuitHeld(); }, 8));
  }
};

TEST_F(SaveManagerTest, FirstStartWritesANewPlayer) {
  SignIn(kGuest);

  const auto saved = TreeInFile();
  EXPECT_TRUE(session::SaveManager::IsNewPlayer());
  EXPECT_FALSE(saved->IsNeverSaved());
  EXPECT_EQ(saved->Player().LocationID(), kBunker);
  EXPECT_EQ(saved->Player().Position(), Vector3(1, 0, 2));
  EXPECT_EQ(saved->Player().Rotation(), Vector3(0, 90, 0));
  EXPECT_EQ(saved->Player().Energy()->Value(), 100);
  EXPECT_EQ(Slots(saved), 8);
  ASSERT_EQ(saved->Inventory().MoneyInventory().Count(), 3);
  EXPECT_EQ(saved->Inventory().MoneyInventory()[2]->Count(), 2);
  EXPECT_THAT(session::SaveManager::NickName(), testing::MatchesRegex("Player[0-9]{4,5}"));
  EXPECT_EQ(GetPreferences().GetString("Nickname"), session::SaveManager::NickName());
}

TEST_F(SaveManagerTest, HalfStoredNewPlayerGetsTheMoneyOnce) {
  const auto stored = Data::Default();
  // One money stack is already there, as if storing a new player had stopped part of the way. The
  // total must end at 3, so the stacks may not all be added again.
  stored->Inventory().MoneyInventory().Add({});
  server = tests::CreateSaveScene();
  server->state = Value::Parse(stored->ToJson());
  SignIn(kAccount);

  EXPECT_EQ(TreeOnServer()->Inventory().MoneyInventory().Count(), 3);
  EXPECT_EQ(session::SaveManager::UserID(), "user-7");
}

TEST_F(SaveManagerTest, TooOldSaveStartsOver) {
  engine::WriteFileAtomically(File(), Progress(12)->ToJson());
  SignIn(kGuest, R"("minVersionToResetSave": "999.0",)");
  EXPECT_EQ(Slots(TreeInFile()), 8);
}

TEST_F(SaveManagerTest, SendsBatchesOfAHundredWithAdditionsFirst) {
  engine::SetDeviceClock(engine::DateTime::From(2030, 1, 1));
  SignIn(kAccount);
  // Forgets what the sign-in itself sent, so that only the changes below are counted.
  server->groups.clear();
  Tree().Player().SetLocationID(kHollow);
  for (int count = 0; count < 249; ++count) Tree().Inventory().MainInventory().Add({});
  SaveAll();
  engine::SetDeviceClock(std::nullopt);

  std::vector<std::size_t> sizes;
  for (const auto& group : server->groups) sizes.push_back(group.size());
  // The location and 249 additions make 250 changes, taken as 100, 100 and 50. The first batch is
  // split by type, with its 99 additions ahead of the one location change.
  EXPECT_THAT(sizes, ElementsAre(99, 1, 100, 50));
}

TEST_F(SaveManagerTest, SaveAfterTheBatchWasTakenRunsAgain) {
  SignIn(kAccount);
  server->groups.clear();
  Tree().Inventory().SetCountMainInventory(12);
  session::SaveManager::Save(false, false);
  ASSERT_TRUE(StepUntil([&] { return !server->groups.empty(); }));
  // The batch with 12 has been handed over but the save is still running, so the next call lands
  // in the middle of it. If that call were dropped, 16 would not reach the server.
  ASSERT_TRUE(session::SaveManager::IsSaving());

  Tree().Inventory().SetCountMainInventory(16);
  session::SaveManager::Save(false, false);
  StepSeconds(2);
  EXPECT_EQ(Slots(TreeOnServer()), 16);
}

TEST_F(SaveManagerTest, PoseAndEnergyAreRecordedOnlyAfterARealMove) {
  SignIn(kAccount);
  EnterScene("Hollow");
  Tree().Player().Energy()->SetValue(40);
  const auto saveAt = [&](float distance) {
    const engine::Ref<engine::Node> player = world.Root().Find("Player");
    player->SetPosition({1 + distance, 0, 2});
    player->SetRotation(engine::Euler(10, -45, 0));
    Tree().Quests().SetValue("");
    session::SaveManager::Save(true, true);
    SaveAll();
    return TreeOnServer()->Player();
  };

  // The player started at x = 1 and moved 1.9, which is too little: position and energy keep their
  // old values, though the location is recorded.
  const save::Player near = saveAt(1.9f);
  EXPECT_EQ(near.LocationID(), kHollow);
  EXPECT_EQ(near.Position().x, 1);
  EXPECT_EQ(near.Energy()->Value(), 100);

  // Now 2.1 from the last recorded place, which is still x = 1, so 3.1 is stored along with the
  // energy of 40.
  const save::Player far = saveAt(2.1f);
  EXPECT_FLOAT_EQ(far.Position().x, 3.1f);
  // Only the turn about the vertical axis is kept, and -45 is stored as 315.
  EXPECT_THAT(far.Rotation(), tests::IsNear(Vector3(0, 315, 0), 0.01f));
  EXPECT_EQ(far.Energy()->Value(), 40);
}

TEST_F(SaveManagerTest, GuestFileStaysUntilTheServerHoldsIt) {
  StartWithGuestFile(nullptr);
  server->acceptsWrites = false;
  tests::AnnounceSignIn(kAccount);
  StepSeconds(10);
  // The guest's progress is already in play under the account, but the file is its only stored
  // copy until the server takes the write.
  EXPECT_EQ(Tree().Inventory().CountMainInventory(), 12);
  EXPECT_TRUE(exists(File()));

  server->acceptsWrites = true;
  Step(10);
  EXPECT_EQ(Slots(TreeOnServer()), 12);
  EXPECT_FALSE(exists(File()));
  EXPECT_FALSE(GetPreferences().Has(kHintKey));
}

TEST_F(SaveManagerTest, LateUploadSparesTheFileOfAPlayerWhoIsAGuestAgain) {
  StartWithGuestFile(nullptr);
  server->acceptsWrites = false;
  SignIn(kAccount);
  SignIn(kGuest);
  // The upload lands when the player is a guest once more. The file is in use again, so the
  // removal that follows a finished upload must not happen.
  server->acceptsWrites = true;
  Step(10);
  EXPECT_EQ(Slots(TreeInFile()), 12);
}

TEST_F(SaveManagerTest, InAMenuTheAccountsProgressWins) {
  StartWithGuestFile(Progress(16));
  SignIn(kAccount);
  EXPECT_EQ(Tree().Inventory().CountMainInventory(), 16);
  EXPECT_FALSE(exists(File()));
  EXPECT_FALSE(GetPreferences().Has(kHintKey));
  EXPECT_EQ(world.SceneName(), "CustomizationScene");
}

TEST_F(SaveManagerTest, InALocationTheProgressBeingPlayedWins) {
  StartWithGuestFile(Progress(16));
  SignIn(kGuest);
  EnterScene("Hollow");
  // Three different counts show which tree won: 12 in the file, 16 on the server and 20 in play.
  Tree().Inventory().SetCountMainInventory(20);
  SignIn(kAccount);
  EXPECT_EQ(Slots(TreeOnServer()), 20);
  EXPECT_FALSE(exists(File()));
  // Unlike the cases where no location is open, the preference stays.
  EXPECT_TRUE(GetPreferences().Has(kHintKey));
}

TEST_F(SaveManagerTest, ChangeOfAccountDuringASaveMixesNoTrees) {
  SignIn(kAccount);
  Tree().Inventory().SetCountMainInventory(16);
  Tree().Inventory().MainInventory().Add({});
  server->groups.clear();
  session::SaveManager::Save(false, false);
  ASSERT_TRUE(StepUntil([&] { return !server->groups.empty(); }));

  SignIn(kGuest);
  // The account's save was cut off half way. A guest's file with 8 slots shows that neither its 16
  // nor its waiting changes were carried over.
  EXPECT_EQ(Slots(TreeInFile()), 8);
}

TEST_F(SaveManagerTest, QuitWritesAGuestsQueuedChangesAtOnce) {
  SignIn(kGuest);
  Tree().Inventory().SetCountMainInventory(12);
  world.BeginQuit();
  // Before any frame: the process only waits for the file to be written before it ends.
  engine::FileWriter::FinishAll();
  EXPECT_EQ(Slots(TreeInFile()), 12);
}

TEST_F(SaveManagerTest, QuitWaitsForTheServer) {
  SignIn(kAccount);
  for (int count = 0; count < 700; ++count) Tree().Inventory().MainInventory().Add({});
  Quit();
  // With batches of at most 100, this takes at least seven requests, so the quit has to be held
  // over many frames.
  EXPECT_EQ(TreeOnServer()->Inventory().MainInventory().Count(), 700);
  EXPECT_THAT(log.Lines(), Not(Contains(kChangesWait)));
}

TEST_F(SaveManagerTest, QuitGivesUpOnASilentServerAndSaysSo) {
  SignIn(kAccount);
  server->acceptsWrites = false;
  Tree().Inventory().SetCountMainInventory(12);
  Quit();
  EXPECT_EQ(Slots(TreeOnServer()), 8);
  EXPECT_THAT(log.Lines(), Contains(kChangesWait));
}

TEST_F(SaveManagerTest, AStateThatIsGoneIsSentWholeWithEachAdditionOnce) {
  SignIn(kAccount);
  server->groups.clear();
  server->state = {};  // Deleted from another device.
  Tree().Inventory().SetCountMainInventory(12);
  session::SaveManager::Save(false, false);
  ASSERT_TRUE(StepUntil([&] { return !server->groups.empty(); }));
  Step(2);  // The patch is refused, and the whole tree is due.
  // Added after the refusal and before the whole tree is sent, so the tree already contains it.
  // Sending it again as a change would leave two stacks on the server.
  Tree().Inventory().MainInventory().Add({});
  SaveAll();
  // A later change shows that ordinary patches work again once the whole tree has arrived.
  Tree().Inventory().SetCountMainInventory(16);
  SaveAll();
  EXPECT_EQ(tests::WithoutEnergy(server->state),
            tests::WithoutEnergy(Value::Parse(Tree().ToJson())));
  EXPECT_EQ(TreeOnServer()->Inventory().MainInventory().Count(), 1);
}

TEST_F(SaveManagerTest, NothingBringsADeletedSaveBack) {
  // Put in place before the sign-in, so the account entry is written to memory and not to the
  // system's keyring.
  auto& keyring = engine::ProvideSystem<engine::Keyring>(std::make_unique<tests::MemoryKeyring>());
  SignIn(kGuest);
  ASSERT_TRUE(keyring.Read("Account"));
  Tree().Inventory().SetCountMainInventory(12);
  session::SaveManager::Save(false, false);
  // A save has just been asked for. Neither that save nor the one made on quitting may write the
  // file again after the deletion.
  session::SaveManager::Delete();
  ASSERT_TRUE(StepUntil([&] { return world.IsQuitRequested(); }));
  Quit();
  StepSeconds(2);
  EXPECT_FALSE(exists(File()));
  EXPECT_FALSE(GetPreferences().Has("Nickname"));
  EXPECT_FALSE(keyring.Read("Account"));
}

TEST_F(SaveManagerTest, FetchingMailLosesNoLetterAndTouchesNothingElse) {
  SignIn(kAccount);
  const auto stored = TreeOnServer();
  stored->Mail().Add({"Prize", core::TypeLetter::System});
  stored->Inventory().SetCountMainInventory(16);
  server->state = Value::Parse(stored->ToJson());
  // Drops the changes queued so far, so that only the new letter is waiting when the mail is
  // fetched.
  Data::UploadDatas().Clear();

  Tree().Mail().Add({"Welcome", core::TypeLetter::Gaming});
  bool isDone = false;
  session::SaveManager::UpdateMailData([&] { isDone = true; });
  ASSERT_TRUE(StepUntil([&] { return isDone; }));
  EXPECT_EQ(Tree().Mail().Count(), 2);
  // The fetched tree has 16 slots, so 8 shows that only its mail was merged.
  EXPECT_EQ(Tree().Inventory().CountMainInventory(), 8);
}

TEST_F(SaveManagerTest, LoadingSceneLeadsToTheCreatorOrTheSavedLocation) {
  server = tests::CreateSaveScene();
  EnterScene("LoadingScene");
  StepSeconds(1);
  EXPECT_EQ(world.SceneName(), "LoadingScene");
  SignIn(kGuest);
  EXPECT_EQ(world.SceneName(), "CustomizationScene");

  const auto sceneFor = [&](int locationID) {
    Tree().Player().SetLocationID(locationID);
    Tree().Player().SetPosition({70, 0, 70});
    EnterScene("LoadingScene");
    Step(10);
    return world.SceneName();
  };
  // With a look chosen, the loading scene goes on to the saved location instead of the character
  // creator.
  Tree().Player().SetSkin({0, "face", "hair", 0, 0, 0});
  EXPECT_EQ(sceneFor(kHollow), "Hollow");
  EXPECT_EQ(sceneFor(404), "Bunker");
  // Location 404 does not exist, so the player is sent to the bunker's start, and the saved
  // position of 70, 0, 70 is replaced with it.
  EXPECT_EQ(Tree().Player().Position(), Vector3(1, 0, 2));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("404")));
}

}  // namespace
}  // namespace core
