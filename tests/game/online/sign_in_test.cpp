/*
 * Runs AuthorizationManager against scripted Google, Facebook and Apple clients, so a test decides
 * when and how a sign-in ends. Launch() stands for a start of the game: a new manager takes up the
 * kept account or falls back to a guest. Outcomes pile up in reports across launches as the
 * account's TokenID, "0" for a guest, or "failed" when the account is null. The keyring carries
 * the account from one launch to the next, so a test provides it before launching.
 */
#include "engine/platform/preferences.h"
#include "game/online/sign_in/authorization_manager.h"
#include "tests/support/memory_keyring.h"
#include "tests/support/world_test.h"

namespace online {
namespace {

using engine::Operation;
using testing::ElementsAre;
using testing::HasSubstr;
using tests::MemoryKeyring;
using Type = AuthorizationType;

// A request stores a fresh unfinished operation and hands it back, and the test finishes it later
// through pending. The next request replaces the stored one, so Succeed() must come after the call
// it answers.
struct ScriptedGoogle : engine::GoogleSignInClient {
  Operation<Answer> SignIn(const Configuration&) override { return pending = {}; }
  Operation<Answer> SignInSilently(const Configuration&) override {
    ++silentCalls;
    return pending = {};
  }
  void SignOut() override { isSignedOut = true; }

  Operation<Answer> pending;
  int silentCalls = 0;
  bool isSignedOut = false;
};

// The end of LogIn() and isLoggedIn are separate, so a test can finish the dialog without a login.
// The status check throws at once.
struct ScriptedFacebook : engine::FacebookLoginClient {
  bool IsInitialized() const override { return true; }
  Operation<> Initialize() override { return {}; }
  void ActivateApp() override {}
  void EnableAdvertiserTracking() override {}
  Operation<> LogIn(const std::vector<std::string>&) override { return logIn = {}; }
  Operation<> RetrieveLoginStatus() override { throw engine::Error("no network"); }
  bool IsLoggedIn() const override { return isLoggedIn; }
  std::string AccessToken() const override { return "face-token"; }
  Operation<engine::Value> GetFromGraph(const std::string&) override { return profile = {}; }
  void LogOut() override {}

  Operation<> logIn;
  Operation<engine::Value> profile;
  bool isLoggedIn = false;
};

struct ScriptedApple : engine::AppleSignInClient {
  Operation<Credential> LogInWithNameAndEmail() override { return pending = {}; }
  Operation<Credential> QuickLogIn() override { return pending = {}; }
  void Update() override {}

  Operation<Credential> pending;
};

class SignInTest : public tests::WorldTest {
 protected:
  template <class Interface, class Fake>
  static Fake& Provide() {
    return static_cast<Fake&>(engine::ProvideSystem<Interface>(std::make_unique<Fake>()));
  }

  /// A new manager, as after a start of the game.
  void Launch() {
    if (node) node->DestroyNow();
    node = engine::Node::Create("Managers");
    node->Add<AuthorizationManager>()->OnSignInSuccess.Add(
        node.Get(), [this](const AuthorizationAccount* account) {
          reports.push_back(account ? account->TokenID : "failed");
        });
    AuthorizationManager::SignIn();
  }

  void SignInWithGoogle(const std::string& token) {
    AuthorizationManager::SignIn(Type::Google);
    google.pending.Succeed({.idToken = token});
  }

  ScriptedGoogle& google = Provide<engine::GoogleSignInClient, ScriptedGoogle>();
  engine::Ref<engine::Node> node;
  std::vector<std::string> reports;
};

TEST_F(SignInTest, AnAccountIsKeptInTheKeyringAndRefreshedUntilItSignsOut) {
  MemoryKeyring& keyring = Provide<engine::Keyring, MemoryKeyring>();
  Launch();
  SignInWithGoogle("first");
  EXPECT_THAT(*keyring.secret, HasSubstr(R"({"Type":1,"Name":"","TokenID":"first","Life":)"));
  EXPECT_FALSE(engine::GetPreferences().Has("Account"));

  Launch();
  google.pending.Succeed({.idToken = "fresh"});
  AuthorizationManager::LogOut(Type::Google);
  Launch();
  // In order: the guest of the first launch, the Google sign-in, the silent refresh of the second
  // launch, the guest after LogOut(), and a guest again because the third launch finds nothing
  // kept.
  EXPECT_THAT(reports, ElementsAre("0", "first", "fresh", "0", "0"));
  EXPECT_TRUE(google.isSignedOut);
  EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(SignInTest, WithoutAKeyringOnlyTheKindIsKept) {
  Launch();
  SignInWithGoogle("secret");
  EXPECT_THAT(engine::GetPreferences().GetString("Account"), testing::Not(HasSubstr("secret")));
  Launch();
  // The kept kind is enough to start a silent sign-in on the second launch; the first launch had
  // no record and made no such call.
  EXPECT_EQ(google.silentCalls, 1);
}

TEST_F(SignInTest, AnUnreadableRecordLeadsToAGuest) {
  // Broken JSON, an unknown kind and a kind that is not a number each end as a guest, not as
  // "failed".
  for (const char* record : {"{", R"({"Type":9})", R"({"Type":"x"})"}) {
    engine::GetPreferences().SetString("Account", record);
    Launch();
  }
  EXPECT_THAT(reports, ElementsAre("0", "0", "0"));
}

TEST_F(SignInTest, EachFailureOfAServiceIsReportedOnceAndKeepsTheAccount) {
  using Outcome = engine::GoogleSignInClient::Answer::Outcome;
  ScriptedFacebook& facebook = Provide<engine::FacebookLoginClient, ScriptedFacebook>();
  Launch();
  AuthorizationManager::SignIn(Type::Google);
  google.pending.Succeed({.outcome = Outcome::Cancelled});
  AuthorizationManager::SignIn(Type::Google);
  google.pending.Succeed({.outcome = Outcome::Refused, .statusCode = "Timeout", .message = "late"});
  AuthorizationManager::SignIn(Type::Facebook);
  facebook.logIn.Succeed();
  AuthorizationManager::SignInSilently({Type::Facebook, "", "", {}});
  AuthorizationManager::SignInSilently({Type::Apple, "", "expired", {}});

  EXPECT_THAT(reports, ElementsAre("0", "failed", "failed", "failed", "failed", "failed"));
  // Five failures give three log lines: the Facebook dialog that ended without a login and the
  // silent Apple sign-in are reported but not logged.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Canceled", "Got Error: Timeout late", "no network"));
  EXPECT_EQ(AuthorizationManager::Account()->Type, Type::Guest);

  AuthorizationManager::SignIn(Type::Facebook);
  facebook.isLoggedIn = true;
  facebook.logIn.Succeed();
  // A first_name that is not text must not spoil the sign-in. The profile can be finished only
  // after logIn, whose success makes the request that fills it.
  facebook.profile.Succeed(engine::Value::Members{{"first_name", 7}});
  EXPECT_EQ(reports.back(), "face-token");
}

TEST_F(SignInTest, AnAppleAccountIsReusedForSixMonths) {
  ScriptedApple& apple = Provide<engine::AppleSignInClient, ScriptedApple>();
  Provide<engine::Keyring, MemoryKeyring>();
  engine::SetDeviceClock(engine::DateTime::From(2026, 8, 31));
  Launch();
  AuthorizationManager::SignIn(Type::Apple);
  apple.pending.Succeed({"old"});

  // Six months from 31 August would be 31 February, which does not exist. On 27 February the kept
  // token is reported without a new answer from Apple; on 1 March the report waits for
  // apple.pending.
  engine::SetDeviceClock(engine::DateTime::From(2027, 2, 27));
  Launch();
  engine::SetDeviceClock(engine::DateTime::From(2027, 3, 1));
  Launch();
  apple.pending.Succeed({"new"});
  EXPECT_THAT(reports, ElementsAre("0", "old", "old", "new"));
  engine::SetDeviceClock(std::nullopt);
}

}  // namespace
}  // namespace online
