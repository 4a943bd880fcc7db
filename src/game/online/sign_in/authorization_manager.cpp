/*
 * Holds the current account and hands each call to the provider of its kind. Providers answer
 * through `OnSignInSuccess`, possibly well after the call has returned, and the manager's own
 * follower then keeps the account and stores it for the next run.
 */
#include "game/online/sign_in/authorization_manager.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "game/online/sign_in/stored_account.h"

namespace online {

ENGINE_REGISTER(AuthorizationManager);

void AuthorizationManager::Describe(engine::Fields<AuthorizationManager>& fields) {
  fields.Optional("google", &AuthorizationManager::google);
  fields.Optional("debug", &AuthorizationManager::debug);
}

void AuthorizationManager::AwakeSingletone() {
  for (Authorization* provider : Providers()) provider->Initialize();
  // The manager adds itself as it wakes, so that `Account` is up to date by the time other
  // followers hear the signal.
  OnSignInSuccess.Add(this, &AuthorizationManager::SingIn);
  OnSignOut.Add(this, &AuthorizationManager::SignOut);
}

void AuthorizationManager::Update() {
  for (Authorization* provider : Providers()) provider->Update();
}

const AuthorizationAccount* AuthorizationManager::Account() {
  const engine::Ref<AuthorizationManager> manager = Instance();
  // Also null when there is no manager. The pointer leads to the manager's own copy, which signing
  // out destroys, so it should not be held on to.
  return manager && manager->account ? &*manager->account : nullptr;
}

void AuthorizationManager::SignIn() {
  const std::optional<AuthorizationAccount> stored = ReadStoredAccount();
  stored ? SignInSilently(*stored) : SignIn(AuthorizationType::Guest);
}

void AuthorizationManager::SignIn(AuthorizationType type) {
  Instance()->ProviderOf(type).SignIn();
  Instance()->Trace("SignIn", type);
}

void AuthorizationManager::SignInSilently(const AuthorizationAccount& account) {
  Instance()->ProviderOf(account.Type).SignInSilently(account);
  Instance()->Trace("SignInSilently", account.Type);
}

void AuthorizationManager::LogOut(AuthorizationType type) {
  // The guest must come last: `SignOut` clears the account and its stored record, and would wipe a
  // guest who had signed in before it.
  Instance()->OnSignOut();
  Instance()->ProviderOf(type).LogOut();
  Instance()->Trace("LogOut", type);
  SignIn(AuthorizationType::Guest);
}

void AuthorizationManager::SingIn(const AuthorizationAccount* newAccount) {
  // A failed attempt leaves the current account and the stored one as they were.
  if (!newAccount) return;
  account = *newAccount;
  StoreAccount(*account);
}

void AuthorizationManager::SignOut() {
  account.reset();
  RemoveStoredAccount();
}

Authorization& AuthorizationManager::ProviderOf(AuthorizationType type) {
  // The enumerator's number is the index, so `Providers` must list them in that order: Apple is 3,
  // the fourth.
  return *Providers().at(static_cast<size_t>(type));
}

void AuthorizationManager::Trace(std::string_view call, AuthorizationType type) const {
  if (debug) engine::LogInfo("{} {}", call, engine::EnumName(type));
}

}  // namespace online
