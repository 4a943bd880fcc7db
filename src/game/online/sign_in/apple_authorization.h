#pragma once

#include "engine/platform/services/sign_in_clients.h"
#include "game/online/sign_in/authorization.h"

namespace online {

/// A kept account is used without asking the service for as long as it is valid.
class AppleAuthorization : public Authorization {
 public:
  void Update() override;
  void Initialize() override;
  void SignIn() override;
  void SignInSilently(const AuthorizationAccount& account) override;

 private:
  using Client = engine::AppleSignInClient;

  void OnAuthenticationFinished(const engine::Operation<Client::Credential>& result);

  engine::Ref<Client> client;  ///< Empty on a platform that does not support it.
};

}  // namespace online
