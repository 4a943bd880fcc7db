#pragma once

#include <string>
#include <string_view>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/values/date_time.h"

namespace online {

/// The numbers are stored.
enum class AuthorizationType { Guest = 0, Google = 1, Facebook = 2, Apple = 3 };

/// Who is signed in.
struct AuthorizationAccount {
  static void Describe(engine::Fields<AuthorizationAccount>& fields);

  AuthorizationAccount() = default;
  AuthorizationAccount(AuthorizationType type, std::string name, std::string tokenID,
                       engine::DateTime life);

  /// Throws `engine::Error` for a text that is no account of a known kind.
  static AuthorizationAccount Parse(std::string_view data);
  std::string ToJson() const;

  AuthorizationType Type = AuthorizationType::Guest;
  std::string Name;
  std::string TokenID;  ///< The secret that the game server accepts. Never log it.
  std::string Life;     ///< Timestamp of the end of its validity.
};

}  // namespace online
