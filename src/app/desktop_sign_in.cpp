#include "app/desktop_sign_in.h"

#include "engine/platform/preferences.h"
#include "engine/platform/services/http.h"
#include "engine/platform/services/sign_in_clients.h"
#include "game/online/server/server_manager.h"

namespace app {
namespace {

using engine::Operation;
using engine::Value;

constexpr const char* kDisplayName = "Player";
constexpr double kSignInTimeout = 15;

/// An account of the game server. As a real service would, it remembers whether the player has
/// agreed to use it on this device.
class LocalAccount : public engine::Object {
 public:
  explicit LocalAccount(std::string login) : login(std::move(login)) {}

  /// Empty unless it is signed in.
  const std::string& Token() const { return token; }

  Operation<> SignIn() {
    token.clear();
    const Operation<> signIn;
    const auto call = engine::SendHttp({.method = "POST",
                                        .url = online::ServerManager::URL() + "sign-in",
                                        .headers = {{"Content-Type", "application/json"}},
                                        .body = Value(Value::Members{{"login", login}}).ToJson(),
                                        .timeout = kSignInTimeout});
    call.WhenDone(this, [this, signIn](const auto& done) { Finish(signIn, done.Result()); });
    return signIn;
  }

  Operation<> SignInSilently() {
    if (engine::GetPreferences().Has(ConsentKey())) return SignIn();
    const Operation<> refusal;
    refusal.Fail("the player has not signed in on this device");
    return refusal;
  }

  void SignOut() {
    token.clear();
    engine::GetPreferences().Remove(ConsentKey());
  }

 private:
  std::string ConsentKey() const { return "LocalAccount." + login; }

  void Finish(const Operation<>& signIn, const engine::HttpResponse& response) {
    if (!response.IsSuccess()) return signIn.Fail(response.ErrorText());
    try {
      token = Value::Parse(response.body)["token"].AsString();
    } catch (const engine::Error& error) {
      return signIn.Fail(error.what());
    }
    engine::GetPreferences().SetInt(ConsentKey(), 1);
    signIn.Succeed();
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

  Operation<> LogIn(const std::vector<std::string>&) override { return account.SignIn(); }
  Operation<> RetrieveLoginStatus() override { return account.SignInSilently(); }
  bool IsLoggedIn() const override { return !account.Token().empty(); }
  std::string AccessToken() const override { return account.Token(); }
  Operation<Value> GetFromGraph(const std::string&) override {
    return Finished<Value>(Value::Members{{"first_name", kDisplayName}});
  }
  void LogOut() override { account.SignOut(); }

 private:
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
  engine::ProvideSystem<engine::GoogleSignInClient>(std::make_unique<DesktopGoogleClient>());
  engine::ProvideSystem<engine::FacebookLoginClient>(std::make_unique<DesktopFacebookClient>());
}

}  // namespace app
