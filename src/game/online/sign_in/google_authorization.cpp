/*
 * Signs in through Google's client with a configuration that is kept between calls, and turns the
 * answer into a report. Both ways of signing in meet in `OnAuthenticationFinished`, where anything
 * but a completed sign-in is reported as a failure.
 */
#include "game/online/sign_in/google_authorization.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"

namespace online {

void GoogleAuthorization::Describe(engine::Fields<GoogleAuthorization>& fields) {
  fields.Optional("androidClientId", &GoogleAuthorization::androidClientId);
  fields.Optional("iosClientId", &GoogleAuthorization::iosClientId);
  fields.Optional("webClientId", &GoogleAuthorization::webClientId);
}

void GoogleAuthorization::Initialize() {
  webClientId = androidClientId;
  // The configuration takes the id as it is now, so the described fields must be loaded before
  // `Initialize` runs. The ID token has to be requested, as it becomes the token of the account.
  configuration = {.webClientId = webClientId,
                   .requestEmail = true,
                   .requestIdToken = true,
                   .requestProfile = true};
  type = AuthorizationType::Google;
}

void GoogleAuthorization::SignIn() {
  Attempt([this] {
    engine::GetSystem<Client>()
        .SignIn(configuration)
        .WhenDone(this, &GoogleAuthorization::OnAuthenticationFinished);
  });
}

void GoogleAuthorization::SignInSilently(const AuthorizationAccount&) {
  // These settings stay in the member, so they hold for a later `SignIn` as well.
  configuration.useGameSignIn = false;
  configuration.requestIdToken = true;
  Attempt([this] {
    engine::GetSystem<Client>()
        .SignInSilently(configuration)
        .WhenDone(this, &GoogleAuthorization::OnAuthenticationFinished);
  });
}

void GoogleAuthorization::OnAuthenticationFinished(
    const engine::Operation<Client::Answer>& result) {
  // The operation can fail as a whole, and one that succeeds can still bring a cancellation or a
  // refusal, so the answer is read only after this check.
  if (!result.Succeeded()) {
    engine::LogError("Got Unexpected Exception?!?{}", result.ErrorText());
    return ReportFailure();
  }

  const Client::Answer& answer = result.Result();
  // Each case reports once and returns. A new outcome would need its own case, or the attempt
  // would end without a report.
  switch (answer.outcome) {
    case Client::Answer::Outcome::Completed:
      return ReportNew(answer.displayName, answer.idToken);
    case Client::Answer::Outcome::Cancelled:
      engine::LogError("Canceled");
      return ReportFailure();
    case Client::Answer::Outcome::Refused:
      engine::LogError("Got Error: {} {}", answer.statusCode, answer.message);
      return ReportFailure();
  }
}

void GoogleAuthorization::LogOut() { engine::GetSystem<Client>().SignOut(); }

}  // namespace online
