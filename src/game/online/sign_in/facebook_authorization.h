/*
 * Declares the provider for Facebook accounts, whose two ways of signing in share one chain of
 * callbacks.
 */
#pragma once

#include "engine/platform/services/sign_in_clients.h"
#include "game/online/sign_in/authorization.h"

namespace online {

/// The service issues a fresh token at every start.
class FacebookAuthorization : public Authorization {
 public:
  void Initialize() override;
  void SignIn() override;
  void SignInSilently(const AuthorizationAccount& account) override;
  void LogOut() override;

 private:
  // Finishes the setup only, and reports nothing to the manager.
  void InitCallback(const engine::Operation<>&);
  void OnAuthenticationFinished(const engine::Operation<>&);
  void UpdateAuthorizationAccount(const engine::Operation<engine::Value>& profile);
};

}  // namespace online
