/*
 * Turns an account into the JSON that is kept between runs, and back. The end of validity is held
 * as text and converted again where it is compared.
 */
#include "game/online/sign_in/authorization_account.h"

#include "engine/base/fields/fields.h"
#include "game/core/utility.h"

namespace online {

void AuthorizationAccount::Describe(engine::Fields<AuthorizationAccount>& fields) {
  // Kept records use these keys, so renaming one would lose that field from them.
  fields.Optional("Type", &AuthorizationAccount::Type);
  fields.Optional("Name", &AuthorizationAccount::Name);
  fields.Optional("TokenID", &AuthorizationAccount::TokenID);
  fields.Optional("Life", &AuthorizationAccount::Life);
}

AuthorizationAccount::AuthorizationAccount(AuthorizationType type, std::string name,
                                           std::string tokenID, engine::DateTime life)
    : Type(type),
      Name(std::move(name)),
      TokenID(std::move(tokenID)),
      Life(core::Utility::ConvertToString(life)) {}

AuthorizationAccount AuthorizationAccount::Parse(std::string_view data) {
  auto account = engine::FromJson<AuthorizationAccount>(data);
  // A number outside the enum, such as 7, has no name. It is refused here, before it could be used
  // as an index into the manager's providers.
  if (engine::EnumName(account.Type).empty()) throw engine::Error("unknown kind of account");
  return account;
}

std::string AuthorizationAccount::ToJson() const { return engine::ToJson(*this); }

}  // namespace online
