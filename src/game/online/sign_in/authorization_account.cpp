#include "game/online/sign_in/authorization_account.h"

#include "engine/base/fields.h"

namespace online {

void AuthorizationAccount::Describe(engine::Fields<AuthorizationAccount>& fields) {
  fields.Optional("Type", &AuthorizationAccount::Type);
  fields.Optional("Name", &AuthorizationAccount::Name);
  fields.Optional("TokenID", &AuthorizationAccount::TokenID);
  fields.Optional("Life", &AuthorizationAccount::Life);
}

}  // namespace online
