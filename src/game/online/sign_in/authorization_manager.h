#pragma once

#include <optional>

#include "engine/base/objects/signal.h"
#include "game/core/singleton.h"
#include "game/online/sign_in/apple_authorization.h"
#include "game/online/sign_in/facebook_authorization.h"
#include "game/online/sign_in/google_authorization.h"

namespace online {

/// Knows who is playing. A guest's save is a file on the device; anyone else's is on the server.
class AuthorizationManager : public core::Singleton<AuthorizationManager> {
 public:
  static void Describe(engine::Fields<AuthorizationManager>& fields);

  /// None before the first sign-in.
  static const AuthorizationAccount* Account();

  /// At start-up: silently with the account of the last run, or else as a guest.
  static void SignIn();
  static void SignIn(AuthorizationType type);
  static void SignInSilently(const AuthorizationAccount& account);
  /// Signs out, and then in as a guest.
  static void LogOut(AuthorizationType type);

  /// Raised after every attempt, with no account when it failed. The manager hears it first.
  engine::Signal<const AuthorizationAccount*> OnSignInSuccess;
  /// Raised when the account has been forgotten, before its service is told.
  engine::Signal<> OnSignOut;

 private:
  void AwakeSingletone() override;
  void Update() override;

  void SingIn(const AuthorizationAccount* newAccount);
  void SignOut();
  std::array<Authorization*, 4> Providers() { return {&guest, &google, &facebook, &apple}; }
  Authorization& ProviderOf(AuthorizationType type);
  void Trace(std::string_view call, AuthorizationType type) const;

  GuestAuthorization guest;
  GoogleAuthorization google;
  FacebookAuthorization facebook;
  AppleAuthorization apple;
  bool debug = false;  ///< Logs each call.
  std::optional<AuthorizationAccount> account;
};

}  // namespace online
