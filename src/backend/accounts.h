#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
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
  /// Of the secret of the one device that may sign in to it; empty while no sign-in has shown one.
  /// The secret is not kept.
  std::string secretHash;

  std::string Id() const { return std::to_string(number); }
};

/// The accounts in a folder: one file that lists them, and one for each one's state.
///
/// Any thread may call it. The list is under one lock, which is held only for a moment; the state
/// of an account is the caller's to guard with `LockState`, so that accounts never wait for each
/// other.
class Accounts {
 public:
  /// Throws `engine::Error` when the list is there but cannot be read.
  explicit Accounts(std::filesystem::path folder);

  /// A new token for the account of that login, which is made if need be. Nothing when the account
  /// belongs to a device whose secret this is not. The first secret shown binds the account to it,
  /// and ends the tokens that were given before; without a secret, only an account that was never
  /// bound can be signed in to, as by clients that have none.
  std::optional<std::string> SignIn(std::string_view login, std::string_view secret);

  /// Who holds the token, or who has that login, as it is now.
  std::optional<Account> FindByToken(std::string_view token) const;
  std::optional<Account> FindByLogin(std::string_view login) const;
  std::optional<Account> FindByNumber(int number) const;
  /// The account of that login, which is made if need be, without a token.
  Account FindOrAdd(std::string_view login);

  void SetNickname(const Account& account, std::string nickname);

  /// To be held over each use of the account's state below.
  std::unique_lock<std::mutex> LockState(const Account& account);

  /// Nothing for an account without a state. A damaged state counts as none: it is set aside, as
  /// "N.json.damaged", and logged.
  std::optional<engine::Value> ReadState(const Account& account) const;
  void WriteState(const Account& account, std::string_view json) const;
  void DeleteState(const Account& account) const;

  /// Letters that wait to be put in the account's state, whether it has one or not, in the order
  /// they came. A damaged list is set aside and logged, and counts as none.
  engine::Value::List WaitingLetters(const Account& account) const;
  void SetWaitingLetters(const Account& account, const engine::Value::List& letters) const;
  /// Adds one to them, in the account's turn, which it takes itself. Throws `engine::Error` when
  /// too many wait already.
  void AddWaitingLetter(const Account& account, engine::Value letter);

 private:
  struct Locks {
    std::mutex list;
    std::map<int, std::mutex> states;  ///< By number.
  };

  std::filesystem::path ListFile() const { return folder / "accounts.json"; }
  std::filesystem::path StateFile(const Account& account) const;
  std::filesystem::path LettersFile(const Account& account) const;
  Account* Find(std::string_view login);
  Account& Add(std::string_view login);
  void WriteList() const;

  std::filesystem::path folder;
  std::vector<Account> accounts;
  std::unique_ptr<Locks> locks = std::make_unique<Locks>();
};

}  // namespace backend
