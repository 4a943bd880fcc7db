/*
 * Runs the store against a local server that can be told to fail requests or lose answers, and
 * checks that changes still arrive once, in order and in the right account. A test signs in,
 * starts the store's routines and steps the world until they end and the store is settled. It then
 * reads the state back through the store, or looks at the server's data directly. Failures show in
 * the log and in the history of the error panel. The last test stands apart, with no server at
 * all, and measures memory over thousands of failures.
 */
#include "game/online/server/server_database.h"

#include <malloc.h>

#include "engine/platform/file_writer.h"
#include "engine/platform/services/network_http.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/save/data.h"
#include "game/online/server/hosts.h"
#include "game/online/server/server_records.h"
#include "game/online/sign_in/authorization_manager.h"
#include "tests/support/platform.h"
#include "tests/support/world_test.h"
#include "tools/server/http_host.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace online {
namespace {

using core::UploadData;
using engine::Value;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Writes one sign for each call, so the history keeps the order as well as the number: "!!." is
// shown twice and then closed once.
struct ErrorPanel : engine::Object, core::IInternetErrorUIHandler {
  void ShowInternetError() override { history += '!'; }
  void CloseInternetError() override { history += '.'; }

  std::string history;
};

/// The store against the real backend, over real HTTP.
class ServerDatabaseTest : public tests::WorldTest {
 protected:
  ServerDatabaseTest() {
    tests::UseDataFolder(folder.Path());
    engine::ProvideSystem<engine::Http>(std::make_unique<engine::NetworkHttp>());
    // Must come before the first request, as the store is to talk to the local server.
    engine::GetSystem<Hosts>().production = host.Url();
    // Shares the store's node, so destroying that node takes the sign-in away too, and a test that
    // builds a new store has to add both.
    store->GetNode().Add<AuthorizationManager>();
    core::EventBus::Subscribe(&panel);
  }

  void StepUntilDone(const std::function<bool()>& isDone) {
    // The network runs in real time while the world's time is stepped, so each question first
    // gives answers a chance to arrive. A timeout ends only this helper, and the calling test goes
    // on with a failure noted.
    const auto waitAndAsk = [&] {
      engine::GetSystem<engine::Http>().WaitForNews(kFrameSeconds);
      return isDone();
    };
    ASSERT_TRUE(StepUntil(waitAndAsk, 60));
  }

  void Run(engine::Routine routine) {
    const engine::RoutineHandle handle = store->StartRoutine(std::move(routine));
    // The end of the routine is not enough: requests queued earlier may still be on their way, and
    // the checks that follow count on their outcome.
    StepUntilDone([&] { return !handle.IsRunning() && store->IsSettled(); });
  }

  // Gets a real token from the server and then reports the sign-in as the game would. The login
  // goes into the JSON as it stands, so it must hold nothing that needs escaping.
  std::string SignIn(const std::string& login) {
    const auto call = engine::SendHttp({.method = "POST",
                                        .url = host.Url() + "/api/sign-in",
                                        .headers = {{"Content-Type", "application/json"}},
                                        .body = R"({"login":")" + login + "\"}"});
    StepUntilDone([&] { return call.IsDone(); });
    const std::string token = Value::Parse(call.Result().body)["token"].AsString();
    const AuthorizationAccount account{AuthorizationType::Google, login, token, {}};
    AuthorizationManager::Instance()->OnSignInSuccess(&account);
    return token;
  }

  // Gives null if the read ends without calling back.
  std::shared_ptr<core::Data> Read() {
    std::shared_ptr<core::Data> tree;
    Run(store->GetData([&](std::shared_ptr<core::Data> read) { tree = read; }));
    return tree;
  }

  /// Steps that many seconds, letting the network keep up.
  void StepFor(double seconds) {
    for (double passed = 0; passed < seconds; passed += kFrameSeconds) {
      engine::GetSystem<engine::Http>().WaitForNews(kFrameSeconds);
      Step();
    }
  }

  /// As another device of the same account would.
  void DeleteStateElsewhere(const std::string& token) {
    // Goes around the store, which therefore learns that the state is gone only from the answer to
    // a later request.
    const auto call = engine::SendHttp({.method = "DELETE",
                                        .url = host.Url() + "/api/public/states",
                                        .headers = {{"Authorization", "Bearer " + token}}});
    StepUntilDone([&] { return call.IsDone(); });
    ASSERT_TRUE(call.Result().IsSuccess());
  }

  /// The files of unsent changes that are left.
  std::vector<std::string> UnsentFiles() const {
    // Pending writes are finished first, or the listing could miss a file or show one about to go.
    // A missing folder gives an empty list, as the error is ignored.
    engine::FileWriter::FinishAll();
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(
             folder.Path() / ServerDatabase::kUnsentFolder, ignored)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  engine::Routine SetVersion(const std::string& text) {
    // The change carries JSON, not plain text, so first is sent as "first" with its quotes.
    return store->SetValue(*defaults, UploadData{"version.value", Value(text).ToJson()});
  }

  // The members are built in this order, before the constructor's body asks the host for its
  // address, and the host is destroyed after the store that talks to it.
  server::HttpHost host{{.dataFolder = folder.Path()}, 0};
  engine::Ref<ServerDatabase> store = engine::Node::Create("Store")->Add<ServerDatabase>();
  std::shared_ptr<core::Data> defaults = core::Data::Default();
  ErrorPanel panel;
};

TEST_F(ServerDatabaseTest, PatchesArriveInOrderThroughFailures) {
  const std::string token = SignIn("anna");
  EXPECT_TRUE(Read()->IsNeverSaved());
  panel.history.clear();

  host.Fail("states/parts", 4);
  store->StartRoutine(SetVersion("first"));
  Step();  // Once it is on its way, no later change is merged into it.
  // A quote, a backslash and a line break must survive the escaping on the way there and back.
  const std::string awkward = "a \"quote\", a \\ and a\nbreak";
  Run(SetVersion(awkward));

  // Four failed attempts are logged, but the panel is shown only twice.
  EXPECT_EQ(panel.history, "!!..");
  EXPECT_EQ(Read()->Version(), awkward);
  const std::vector<std::string> errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 4u);
  // The logged request holds just the first change, which shows that the second was not merged
  // into it.
  EXPECT_EQ(errors[0],
            "UPLOAD HTTP 503\n{}\n"
            R"({"data":[{"path":"version.value","type":"object","data":"first"}]})");
  EXPECT_THAT(log.Lines(), Each(Not(HasSubstr(token))));
}

TEST_F(ServerDatabaseTest, AQueuedRequestStaysWithTheAccountThatMadeIt) {
  SignIn("anna");
  Read();
  // More failures than the test can use up, so both changes stay queued until the count is set
  // back to zero.
  host.Fail("states/parts", 100'000);
  store->StartRoutine(SetVersion("Anna's"));
  store->StartRoutine(SetVersion("Anna's too"));
  SignIn("boris");
  host.Fail("states/parts", 0);
  // Boris reads the defaults: neither of Anna's waiting changes may be sent under his account.
  EXPECT_EQ(Read()->Version(), defaults->Version());

  SignIn("anna");
  EXPECT_EQ(Read()->Version(), "Anna's too");
  log.TakeErrors();
}

TEST_F(ServerDatabaseTest, AnOutageIsTriedEverLessOftenAndItsEndIsSeenWithinAMinute) {
  SignIn("anna");
  Read();
  host.Fail("states/parts", 1'000'000);
  store->StartRoutine(SetVersion("late"));
  StepFor(10 * 60);
  // A second apart at first, and then twice as long each time, up to a minute.
  const std::size_t attempts = log.TakeErrors().size();
  // With waits of 1, 2, 4, 8, 16 and 32 seconds, attempts fall at 0, 1, 3, 7, 15, 31 and 63
  // seconds. One a minute after that adds eight, up to 543 seconds, which makes 15 in ten minutes.
  // The range leaves room for the time that frames and answers take.
  EXPECT_GE(attempts, 12u);
  EXPECT_LE(attempts, 16u);

  host.Fail("states/parts", 0);
  // The server may come back just as the longest wait begins, so that much time has to be enough.
  StepFor(Backoff::kLongestDelay);
  EXPECT_TRUE(store->IsSettled());
  EXPECT_FALSE(store->IsRetrying());
  EXPECT_EQ(Read()->Version(), "late");
}

TEST_F(ServerDatabaseTest, ARefusalForGoodIsLoggedOnceAndDropped) {
  SignIn("anna");
  Read();
  panel.history.clear();
  // The same refused change three times over gives a single line in the log, and it must not block
  // the change that follows.
  for (int count = 0; count < 3; ++count) {
    Run(store->SetValue(*defaults, UploadData{"nowhere.at.all", "1"}));
  }
  Run(SetVersion("after"));
  EXPECT_EQ(Read()->Version(), "after");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("UPLOAD refused for good: HTTP 400")));
  EXPECT_EQ(panel.history.find('!'), std::string::npos) << "the server was there all along";
}

TEST_F(ServerDatabaseTest, APatchForAStateThatIsGoneAsksOnceForTheWholeTree) {
  SignIn("anna");
  Read();
  int askings = 0;
  store->OnStateMissing.Add(&panel, [&] { ++askings; });
  // Signing in again serves only to get a token for the deletion.
  DeleteStateElsewhere(SignIn("anna"));
  Run(SetVersion("lost"));
  EXPECT_EQ(askings, 1);
  // A second patch for the missing state must not be logged as refused again; the count at the end
  // covers both.
  Run(SetVersion("lost too"));

  const auto tree = core::Data::Parse(R"({"version":{"value":"whole"}})");
  // The whole tree creates the state anew, and from then on patches are accepted again.
  Run(store->SetAllValue(*tree));
  EXPECT_EQ(Read()->Version(), "whole");
  Run(SetVersion("patched"));
  EXPECT_EQ(Read()->Version(), "patched");
  EXPECT_EQ(std::ranges::count_if(
                log.Lines(),
                [](const std::string& line) { return line.find("refused") != std::string::npos; }),
            1);
}

TEST_F(ServerDatabaseTest, UnsentChangesOutliveTheStoreAndWaitForTheirAccount) {
  SignIn("anna");
  Read();
  host.Fail("states/parts", 1'000'000);
  store->StartRoutine(SetVersion("kept"));
  // Waits for a failed attempt, so that the store is destroyed with the change surely unsent.
  StepUntilDone([&] { return store->IsRetrying(); });
  store->GetNode().DestroyNow();  // As a kill would, with no quit.

  host.Fail("states/parts", 0);
  store = engine::Node::Create("Store")->Add<ServerDatabase>();
  store->GetNode().Add<AuthorizationManager>();
  SignIn("boris");
  EXPECT_EQ(Read()->Version(), defaults->Version());
  // The token is left empty, yet the name matches the file written under a real one, so the file
  // name does not depend on the token.
  const AuthorizationAccount anna{AuthorizationType::Google, "anna", "", {}};
  EXPECT_THAT(UnsentFiles(), ElementsAre(ServerDatabase::UnsentFileName(&anna)));
  SignIn("anna");
  // The new store finds the change in its file once Anna is back, sends it, and then removes the
  // file.
  EXPECT_EQ(Read()->Version(), "kept");
  EXPECT_THAT(UnsentFiles(), testing::IsEmpty());
  log.TakeErrors();
}

TEST_F(ServerDatabaseTest, AFailedReadNeverMakesANewPlayer) {
  SignIn("anna");
  Read();
  Run(SetVersion("kept"));
  // Both failures are followed by another try. Taking one for a missing state would give Anna the
  // defaults in place of what she had saved.
  host.Fail("GET /api/public/states", 2);
  EXPECT_EQ(Read()->Version(), "kept");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Error: HTTP 503", "Error: HTTP 503"));

  // An empty answer and an empty object mean that there is no state yet. Anything malformed or
  // incomplete has to throw instead, or a damaged answer would pass for a new player.
  EXPECT_FALSE(ReadAccountResult(""));
  EXPECT_FALSE(ReadAccountResult("{}"));
  for (const char* garbled :
       {"<html>", "[1]", R"({"id":"1"})", R"({"id":"1","data":{"player":3}})"}) {
    EXPECT_THROW(ReadAccountResult(garbled), engine::Error) << garbled;
  }
}

TEST_F(ServerDatabaseTest, AStateThatCouldNotBeCreatedIsSentAheadOfItsPatches) {
  SignIn("anna");
  // The account has no state, and the first try to create one fails. The patch below would have
  // nothing to change unless the creation is repeated before it.
  host.Fail("POST /api/public/states", 1);
  Read();
  Run(SetVersion("patched"));
  EXPECT_EQ(Read()->Version(), "patched");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Error: HTTP 503"));
}

TEST_F(ServerDatabaseTest, AnAdditionWhoseAnswerWasLostIsStoredOnce) {
  SignIn("anna");
  Read();
  // Reads the server's own files, so the count does not rest on what the store believes.
  const auto mailOnServer = [&] {
    backend::Accounts accounts(folder.Path());
    return accounts.ReadState(*accounts.FindByLogin("anna")).value()["mail"]["data"].AsList();
  };
  const size_t letters = mailOnServer().size();
  // The server carries out the addition but the store sees a failure and sends it again. If the
  // repeat were not recognised, the list would grow by two.
  host.LoseAnswers("states/parts", 1);
  Run(store->SetValue(*defaults,
                      {{"mail.data", R"({"id":"letter"})", UploadData::Type::Add,
                        UploadData::TypeObject::Array, static_cast<int>(letters)}},
                      UploadData::Type::Add));

  EXPECT_EQ(mailOnServer().size(), letters + 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("UPLOAD HTTP 503")));
}

TEST_F(ServerDatabaseTest, AReplacementWaitsForTheDeleteAndAFailedDeleteIsAnError) {
  SignIn("anna");
  const auto tree = core::Data::Parse(R"({"version":{"value":"whole"}})");
  // Started without waiting, so the replacement is asked for while the deletion is still under
  // way. In the other order the deletion would wipe out the new tree.
  store->StartRoutine(store->DeleteSave({}));
  Run(store->SetAllValue(*tree));

  host.Fail("DELETE", 1);
  bool isCalledBack = false;
  Run(store->DeleteSave([&] { isCalledBack = true; }));
  // The callback comes after a failure too, so whoever waits for it is not left hanging; the
  // failure itself shows only in the log.
  EXPECT_TRUE(isCalledBack);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Delete ALL failed")));
  EXPECT_EQ(Read()->Version(), "whole");
}

TEST_F(ServerDatabaseTest, TheNicknameIsWrittenAndReadThroughFailures) {
  SignIn("anna");
  host.Fail("PATCH", 2);
  // Letters outside ASCII check that the name keeps its encoding in both directions.
  Run(store->SetNickName("Аня"));
  EXPECT_EQ(panel.history, "!!.");

  host.Fail("GET", 1);
  std::string profile;
  Run(store->GetNickName([&](std::string id, std::string name) { profile = id + ' ' + name; }));
  EXPECT_EQ(profile, "1 Аня");
  EXPECT_EQ(log.TakeErrors().back(), ":HTTP Error: HTTP 503");
}

std::int64_t AllocatedBytes() {
#if __has_feature(address_sanitizer)
  // The sanitizer brings its own allocator, so the C library's figures would not include these
  // blocks.
  return __sanitizer_get_current_allocated_bytes();
#else
  // Large blocks are mapped separately and counted only in the second figure.
  return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

// Without a `WorldTest`, which would keep every line of the log.
TEST(Outage, HoweverLongGrowsNoMemory) {
  constexpr int kFailures = 2000;
  engine::World world;
  int failures = 0;
  // Counts the lines and keeps none, as stored text would itself be growth. Each line logged, at
  // whatever level, counts as a failure.
  const engine::LogListener counter([&](engine::LogLevel, std::string_view) { ++failures; });
  engine::ProvideSystem<engine::Http>(std::make_unique<engine::NetworkHttp>());
  engine::GetSystem<Hosts>().production = "http://127.0.0.1:1";  // Nothing listens there.

  const engine::Ref<ServerDatabase> store = engine::Node::Create("Store")->Add<ServerDatabase>();
  store->StartRoutine(store->SetValue(core::Data(), UploadData{"version.value", "1"}));
  store->StartRoutine(store->SetNickName("Anna"));
  store->StartRoutine(store->GetNickName({}));
  world.Step(0);  // A read of the state would hold the patch back.
  store->StartRoutine(store->GetData({}));
  const auto bytesAfterMoreFailures = [&] {
    const int goal = failures + kFailures;
    while (failures < goal) world.Step(Backoff::kLongestDelay);
    return AllocatedBytes();
  };

  // The first 2000 failures let buffers and queues reach their lasting size before anything is
  // measured. The next 2000 may then add less than 32,000 bytes, or 16 for each failure, so even
  // one short record kept per failure would show.
  const std::int64_t early = bytesAfterMoreFailures();
  EXPECT_LT(bytesAfterMoreFailures() - early, 32'000);
}

}  // namespace
}  // namespace online
