#pragma once

#include "engine/platform/services/sign_in_clients.h"
#include "game/online/sign_in/authorization.h"

namespace online {

/// The service issues a fresh token at every start.
class GoogleAuthorization : public Authorization {
 public:
  static void Describe(engine::Fields<GoogleAuthorization>& fields);

  void Initialize() override;
  void SignIn() override;
  void SignInSilently(const AuthorizationAccount& account) override;
  void LogOut() override;

 private:
  using Client = engine::GoogleSignInClient;

  void OnAuthenticationFinished(const engine::Operation<Client::Answer>& result);

  // As the game is registered with the service.
  std::string androidClientId;
  std::string iosClientId;
  std::string webClientId;

  Client::Configuration configuration;
};

}  // namespace online
