#pragma once

// The account that is kept from one run to the next. It lives in the keyring. Without one, the
// preferences keep what is no secret: a guest's record, or just the kind of any other account,
// whose service is then asked again at the next start.

#include <optional>

#include "game/online/sign_in/authorization_account.h"

namespace online {

/// Nothing when none is kept, or the record cannot be read.
std::optional<AuthorizationAccount> ReadStoredAccount();
void StoreAccount(const AuthorizationAccount& account);
void RemoveStoredAccount();

}  // namespace online
