#include "game/online/sign_in/authorization_manager.h"

#include "engine/base/fields.h"

namespace online {

ENGINE_REGISTER(AuthorizationManager);

const AuthorizationAccount* AuthorizationManager::Account() {
  const engine::Ref<AuthorizationManager> manager = Instance();
  return manager && manager->account ? &*manager->account : nullptr;
}

void AuthorizationManager::AwakeSingletone() {
  OnSignInSuccess.Add(this, &AuthorizationManager::SingIn);
}

void AuthorizationManager::SingIn(const AuthorizationAccount* newAccount) {
  if (newAccount) account = *newAccount;
}

}  // namespace online
