/*
 * Signs in through the Facebook SDK in a chain of callbacks: the login or its status, then the
 * first name from the profile, then a report with the access token. Setting up the SDK is a
 * separate chain that starts in `Initialize`.
 */
#include "game/online/sign_in/facebook_authorization.h"

#include "engine/base/log.h"

namespace online {
namespace {

engine::FacebookLoginClient& Client() { return engine::GetSystem<engine::FacebookLoginClient>(); }

}  // namespace

void FacebookAuthorization::Initialize() {
  type = AuthorizationType::Facebook;
  // `Client` returns a reference and cannot say that there is none, so this is asked first.
  if (!engine::FindSystem<engine::FacebookLoginClient>()) return;
  if (Client().IsInitialized()) return Client().ActivateApp();
  Client().Initialize().WhenDone(this, &FacebookAuthorization::InitCallback);
}

void FacebookAuthorization::InitCallback(const engine::Operation<>&) {
  // The client's state decides here, not the result of the operation.
  if (!Client().IsInitialized()) return engine::LogInfo("Failed to Initialize the Facebook SDK");
  Client().EnableAdvertiserTracking();
  Client().ActivateApp();
}

void FacebookAuthorization::SignIn() {
  Attempt([this] {
    Client()
        .LogIn({"public_profile", "email"})
        .WhenDone(this, &FacebookAuthorization::OnAuthenticationFinished);
  });
}

// The kept account is not used. The client is asked for its login status, and a success makes a
// new account with a new date.
void FacebookAuthorization::SignInSilently(const AuthorizationAccount&) {
  Attempt([this] {
    Client().RetrieveLoginStatus().WhenDone(this, &FacebookAuthorization::OnAuthenticationFinished);
  });
}

void FacebookAuthorization::OnAuthenticationFinished(const engine::Operation<>&) {
  if (!Client().IsLoggedIn()) {
    engine::LogInfo("User cancelled login");
    return ReportFailure();
  }
  // The `Attempt` that began the sign-in has returned by now, so this step needs its own.
  Attempt([this] {
    Client()
        .GetFromGraph("/me?fields=first_name")
        .WhenDone(this, &FacebookAuthorization::UpdateAuthorizationAccount);
  });
}

void FacebookAuthorization::UpdateAuthorizationAccount(
    const engine::Operation<engine::Value>& profile) {
  // Capturing by reference works because `Attempt` runs the step before it returns.
  Attempt([&] {
    const engine::Value& name = profile.Result()["first_name"];
    // A profile without a usable first name still signs in, under an empty name.
    ReportNew(name.IsString() ? name.AsString() : "", Client().AccessToken());
  });
}

void FacebookAuthorization::LogOut() { Client().LogOut(); }

}  // namespace online
