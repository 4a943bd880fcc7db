/*
 * Signs in through Apple's client where the platform has one. The client's answers to both ways of
 * signing in meet in `OnAuthenticationFinished`, which reports a new account or a failure.
 */
#include "game/online/sign_in/apple_authorization.h"

#include "engine/base/log.h"
#include "game/core/utility.h"

namespace online {

void AppleAuthorization::Initialize() {
  client = engine::FindSystem<Client>();
  type = AuthorizationType::Apple;
}

void AppleAuthorization::Update() {
  if (client) client->Update();
}

void AppleAuthorization::SignIn() {
  if (!client) return engine::LogError("Apple sign-in is not supported on this platform");
  client->LogInWithNameAndEmail().WhenDone(this, [this](const auto& result) {
    if (!result.Succeeded()) engine::LogError("Sign in with Apple failed {}", result.ErrorText());
    OnAuthenticationFinished(result);
  });
}

void AppleAuthorization::SignInSilently(const AuthorizationAccount& account) {
  // The end of validity is compared with the device's clock before the client is looked at, so a
  // valid account needs no client.
  if (core::Utility::ConvertToDateTime(account.Life) > engine::DeviceNow()) return Report(account);
  if (!client) return ReportFailure();
  client->QuickLogIn().WhenDone(this, &AppleAuthorization::OnAuthenticationFinished);
}

void AppleAuthorization::OnAuthenticationFinished(
    const engine::Operation<Client::Credential>& result) {
  // A success without an identity token is reported as a failure, because there would be no token
  // to keep.
  if (!result.Succeeded() || !result.Result().identityToken) return ReportFailure();
  ReportNew("", *result.Result().identityToken);
}

}  // namespace online
