#pragma once

#include <functional>
#include <string>

#include "engine/base/objects/object.h"
#include "game/online/sign_in/authorization_account.h"

namespace online {

/// Signs in with one kind of account. Each attempt ends in one report to the followers of
/// `AuthorizationManager::OnSignInSuccess`.
class Authorization : public engine::Object {
 public:
  virtual void Update() {}
  virtual void Initialize() {}
  virtual void SignIn() = 0;
  /// With the account that was kept from the last run.
  virtual void SignInSilently(const AuthorizationAccount& account) = 0;
  virtual void LogOut() {}

 protected:
  static void Report(const AuthorizationAccount& account);
  static void ReportFailure();

  /// Reports a new account of this kind, which is valid for six months.
  void ReportNew(std::string name, std::string token) const;

  /// Runs a step that calls on the service. If it throws, that is logged and reported as a failure.
  static void Attempt(const std::function<void()>& step);

  AuthorizationType type = AuthorizationType::Guest;
};

/// A player without an account, who needs no service.
class GuestAuthorization : public Authorization {
 public:
  void SignIn() override;
  void SignInSilently(const AuthorizationAccount& account) override { Report(account); }
};

}  // namespace online
