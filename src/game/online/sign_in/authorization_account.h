#pragma once

#include <string>

#include "engine/base/fields_fwd.h"

namespace online {

/// The numbers are stored.
enum class AuthorizationType { Guest = 0, Google = 1, Facebook = 2, Apple = 3 };

/// Who is signed in. Not built yet: its constructor, `ToJson` and `Parse`.
struct AuthorizationAccount {
  static void Describe(engine::Fields<AuthorizationAccount>& fields);

  AuthorizationType Type = AuthorizationType::Guest;
  std::string Name;
  std::string TokenID;  ///< The secret that the game server accepts. Never log it.
  std::string Life;     ///< Timestamp of the end of its validity.
};

}  // namespace online
