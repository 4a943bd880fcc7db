#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/fields/value.h"

namespace backend {

struct Account {
  static void Describe(engine::Fields<Account>& fields);

  std::string login;  ///< The name under which it signs in.
  int number = 0;     ///< From 1. Nothing else of an account is ever part of a file's name.
  std::string nickname;
  std::string createdAt;
  std::vector<std::string> tokenHashes;  ///< Of the newest few. The tokens are not kept.

  std::string Id() const { return std::to_string(number); }
};

/// The accounts in a folder: one file that lists them, and one for each one's state.
class Accounts {
 public:
  /// Throws `engine::Error` when the list is there but cannot be read.
  explicit Accounts(std::filesystem::path folder);

  /// A new token for the account of that login, which is made if need be.
  std::string SignIn(std::string_view login);

  /// Who holds the token, or who has that login. Good until the next `SignIn`.
  Account* FindByToken(std::string_view token);
  Account* FindByLogin(std::string_view login);

  void SetNickname(Account& account, std::string nickname);

  std::optional<engine::Value> ReadState(const Account& account) const;
  void WriteState(const Account& account, const engine::Value& state) const;
  void DeleteState(const Account& account) const;

 private:
  std::filesystem::path ListFile() const { return folder / "accounts.json"; }
  std::filesystem::path StateFile(const Account& account) const;
  void WriteList() const;

  std::filesystem::path folder;
  std::vector<Account> accounts;
};

}  // namespace backend
