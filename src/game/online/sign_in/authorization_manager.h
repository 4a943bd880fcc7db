#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "game/core/singleton.h"
#include "game/online/sign_in/authorization_account.h"

namespace online {

/// Signs the player in. Not built yet: the providers, signing out, and the stored account.
class AuthorizationManager : public core::Singleton<AuthorizationManager> {
 public:
  /// Raised after every attempt, with no account when it failed. The manager hears it first.
  engine::Signal<const AuthorizationAccount*> OnSignInSuccess;

  /// None before the first sign-in.
  static const AuthorizationAccount* Account();

  /// Removes the record "Account" from the protected store. Not built yet: nothing is stored.
  static void DeleteStoredAccount() {}

 private:
  void AwakeSingletone() override;
  void SingIn(const AuthorizationAccount* newAccount);

  std::optional<AuthorizationAccount> account;
};

}  // namespace online
