/*
 * Signs the player in to the game server through the Google and Facebook client interfaces. Each
 * client owns a `LocalAccount`, which posts its login and this device's secret to the server and
 * keeps the token that comes back. A success is also noted in the preferences, and only that note
 * lets a later silent sign-in go ahead. Results travel back through `Operation` handles, whose
 * copies share one outcome.
 */
#include "app/desktop_sign_in.h"

#include "engine/assets/random_secret.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/http.h"
#include "engine/platform/services/keyring.h"
#include "engine/platform/services/sign_in_clients.h"
#include "game/online/server/server_manager.h"

namespace app {
namespace {

using engine::Operation;
using engine::Value;

constexpr const char* kDisplayName = "Player";
constexpr const char* kSecretKey = "DeviceSecret";
constexpr double kSignInTimeout = 15;

/// What proves to the game server that a sign-in comes from this device, and not from some other
/// program: it is made at the first sign-in, and lives only in the keyring. The first sign-in to an
/// account binds it to this secret. None without a keyring that keeps it.
std::optional<std::string> DeviceSecret() {
  auto* keyring = engine::FindSystem<engine::Keyring>();
  if (!keyring) return std::nullopt;
  // An empty secret counts as none, and is replaced.
  if (std::optional<std::string> secret = keyring->Read(kSecretKey); secret && !secret->empty()) {
    return secret;
  }
  std::string secret = engine::RandomSecret();
  // A secret that could not be stored is not used. The server would bind the account to it, and
  // the next start, with a different one, would be refused.
  if (!keyring->Write(kSecretKey, secret)) return std::nullopt;
  return secret;
}

/// An account of the game server. As a real service would, it remembers whether the player has
/// agreed to use it on this device.
class LocalAccount : public engine::Object {
 public:
  explicit LocalAccount(std::string login) : login(std::move(login)) {}

  /// Empty unless it is signed in.
  const std::string& Token() const { return token; }

  Operation<> SignIn() {
    // Cleared first, so that a failed attempt leaves no old token and `IsLoggedIn` turns false.
    token.clear();
    const Operation<> signIn;
    const std::optional<std::string> secret = DeviceSecret();
    if (!secret) {
      signIn.Fail("there is no keyring to keep the secret of this device");
      return signIn;
    }
    const Value body = Value::Members{{"login", login}, {"secret", *secret}};
    const auto call = engine::SendHttp({.method = "POST",
                                        .url = online::ServerManager::URL() + "sign-in",
                                        .headers = {{"Content-Type", "application/json"}},
                                        .body = body.ToJson(),
                                        .timeout = kSignInTimeout});
    // The callback holds a copy of `signIn`, through which `Finish` settles the operation that the
    // caller already has.
    call.WhenDone(this, [this, signIn](const auto& done) { Finish(signIn, done.Result()); });
    return signIn;
  }

  // Without the note of an earlier sign-in it refuses at once, before the keyring or the server is
  // asked.
  Operation<> SignInSilently() {
    if (engine::GetPreferences().Has(ConsentKey())) return SignIn();
    const Operation<> refusal;
    refusal.Fail("the player has not signed in on this device");
    return refusal;
  }

  // The device's secret stays in the keyring, so the player can sign in again to the account that
  // is bound to it. Until then `SignInSilently` refuses.
  void SignOut() {
    token.clear();
    engine::GetPreferences().Remove(ConsentKey());
  }

 private:
  // One key for each login, such as "LocalAccount.google", so that signing out of one client
  // leaves the other's consent alone.
  std::string ConsentKey() const { return "LocalAccount." + login; }

  void Finish(const Operation<>& signIn, const engine::HttpResponse& response) {
    if (!response.IsSuccess()) return signIn.Fail(ReasonOf(response));
    try {
      // A successful status is not enough: a body that cannot be read as a token fails the sign-in
      // too, and leaves no consent behind.
      token = Value::Parse(response.body)["token"].AsString();
    } catch (const engine::Error& error) {
      return signIn.Fail(error.what());
    }
    engine::GetPreferences().SetInt(ConsentKey(), 1);
    // Comes last, since those who wait for it read `Token()` and expect it to be set.
    signIn.Succeed();
  }

  /// With the server's own reason, if it gave one.
  static std::string ReasonOf(const engine::HttpResponse& response) {
    std::string reason;
    try {
      reason = Value::Parse(response.body)["error"].AsString();
    } catch (const engine::Error&) {
      // The body need not be JSON, for instance when the request never reached the server. The
      // plain error text then has to do.
      return response.ErrorText();
    }
    return fmt::format("{}: {}", response.ErrorText(), reason);
  }

  std::string login;
  std::string token;
};

class DesktopGoogleClient : public engine::GoogleSignInClient {
 public:
  Operation<Answer> SignIn(const Configuration&) override { return AnswerTo(account.SignIn()); }
  Operation<Answer> SignInSilently(const Configuration&) override {
    return AnswerTo(account.SignInSilently());
  }
  void SignOut() override { account.SignOut(); }

 private:
  // Turns the account's outcome into the client's answer. A failed sign-in still succeeds as an
  // operation: the refusal and its reason are inside the `Answer`, so callers must look at
  // `outcome`.
  Operation<Answer> AnswerTo(const Operation<>& signIn) {
    const Operation<Answer> answer;
    signIn.WhenDone(this, [this, answer](const Operation<>& done) {
      answer.Succeed(done.Succeeded()
                         ? Answer{.displayName = kDisplayName, .idToken = account.Token()}
                         : Answer{.outcome = Answer::Outcome::Refused,
                                  .statusCode = "Error",
                                  .message = done.ErrorText()});
    });
    return answer;
  }

  LocalAccount account{"google"};
};

class DesktopFacebookClient : public engine::FacebookLoginClient {
 public:
  bool IsInitialized() const override { return true; }
  Operation<> Initialize() override { return Finished<std::monostate>({}); }
  void ActivateApp() override {}
  void EnableAdvertiserTracking() override {}

  // The permissions asked for are ignored, as the local account has none to grant.
  Operation<> LogIn(const std::vector<std::string>&) override { return account.SignIn(); }
  Operation<> RetrieveLoginStatus() override { return account.SignInSilently(); }
  bool IsLoggedIn() const override { return !account.Token().empty(); }
  std::string AccessToken() const override { return account.Token(); }
  // Whatever the path, the answer is the same record with a first name.
  Operation<Value> GetFromGraph(const std::string&) override {
    return Finished<Value>(Value::Members{{"first_name", kDisplayName}});
  }
  void LogOut() override { account.SignOut(); }

 private:
  // An operation that is done before the caller receives it.
  template <class T>
  static Operation<T> Finished(T result) {
    const Operation<T> operation;
    operation.Succeed(std::move(result));
    return operation;
  }

  LocalAccount account{"facebook"};
};

}  // namespace

void ProvideDesktopSignIn() {
  // The interface is named explicitly; otherwise the client would be provided under its own class,
  // which nothing outside can name.
  engine::ProvideSystem<engine::GoogleSignInClient>(std::make_unique<DesktopGoogleClient>());
  engine::ProvideSystem<engine::FacebookLoginClient>(std::make_unique<DesktopFacebookClient>());
}

}  // namespace app
