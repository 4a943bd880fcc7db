/*
 * Keeps the accounts in memory and writes the whole list to disk after each change, while states
 * and waiting letters are read from and written to files of their own. Two kinds of lock divide
 * the work: `locks->list` guards the vector and the map of state locks, and one mutex for each
 * account guards its files. Lookups hand out copies, so a caller holds nothing that a later change
 * could move.
 */
#include "backend/accounts.h"

#include "engine/assets/random_secret.h"
#include "engine/assets/sha256.h"
#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/base/values/date_time.h"
#include "engine/platform/files.h"

namespace backend {
namespace {

/// Every start of the game asks for a new token, and several clients may share an account that no
/// device has bound.
constexpr size_t kTokensKept = 16;
constexpr size_t kMostWaitingLetters = 100;

}  // namespace

void Account::Describe(engine::Fields<Account>& fields) {
  fields.Optional("login", &Account::login);
  fields.Optional("number", &Account::number);
  fields.Optional("nickname", &Account::nickname);
  fields.Optional("createdAt", &Account::createdAt);
  fields.Optional("tokenHashes", &Account::tokenHashes);
  fields.Optional("secretHash", &Account::secretHash);
}

Accounts::Accounts(std::filesystem::path accountFolder) : folder(std::move(accountFolder)) {
  const std::optional<std::string> list = engine::ReadFileIfPresent(ListFile());
  // No file means that no account was made yet.
  if (!list) return;
  engine::ReadAt(ListFile().string(),
                 [&] { accounts = engine::FromJson<std::vector<Account>>(*list); });
}

std::optional<std::string> Accounts::SignIn(std::string_view login, std::string_view secret) {
  // Hashing and drawing the token need no shared data, so they happen before the lock is taken.
  const std::string secretHash = secret.empty() ? "" : engine::Sha256(secret);
  std::string token = engine::RandomSecret();
  const std::lock_guard lock(locks->list);

  Account* account = Find(login);
  if (!account) account = &Add(login);
  // An account that is bound refuses an empty secret as well, since "" differs from the stored
  // hash. A new account has no hash yet and passes.
  if (!account->secretHash.empty() && account->secretHash != secretHash) return std::nullopt;
  if (account->secretHash.empty() && !secretHash.empty()) {
    // Those who signed in before proved nothing.
    account->tokenHashes.clear();
    account->secretHash = secretHash;
  }

  auto& hashes = account->tokenHashes;
  // New hashes go to the back, so the front one is the oldest. With 16 kept, the next sign-in ends
  // the token of the first.
  if (hashes.size() >= kTokensKept) hashes.erase(hashes.begin());
  hashes.push_back(engine::Sha256(token));
  WriteList();
  return token;
}

std::optional<Account> Accounts::FindByToken(std::string_view token) const {
  const std::string hash = engine::Sha256(token);
  const std::lock_guard lock(locks->list);
  const auto found = std::ranges::find_if(accounts, [&](const Account& account) {
    return std::ranges::count(account.tokenHashes, hash) > 0;
  });
  // The copy is made while the lock is still held.
  return found == accounts.end() ? std::nullopt : std::optional(*found);
}

std::optional<Account> Accounts::FindByLogin(std::string_view login) const {
  const std::lock_guard lock(locks->list);
  const auto found = std::ranges::find(accounts, login, &Account::login);
  return found == accounts.end() ? std::nullopt : std::optional(*found);
}

std::optional<Account> Accounts::FindByNumber(int number) const {
  const std::lock_guard lock(locks->list);
  const auto found = std::ranges::find(accounts, number, &Account::number);
  return found == accounts.end() ? std::nullopt : std::optional(*found);
}

// Search and addition share one lock, so two callers with the same new login get one account, not
// two.
Account Accounts::FindOrAdd(std::string_view login) {
  const std::lock_guard lock(locks->list);
  if (Account* account = Find(login)) return *account;
  Account& added = Add(login);
  WriteList();
  return added;
}

void Accounts::SetNickname(const Account& account, std::string nickname) {
  const std::lock_guard lock(locks->list);
  // The caller's `Account` is a copy, so the kept one is looked up again. An unknown login changes
  // nothing.
  if (Account* kept = Find(account.login)) {
    kept->nickname = std::move(nickname);
    WriteList();
  }
}

std::unique_lock<std::mutex> Accounts::LockState(const Account& account) {
  std::unique_lock listLock(locks->list);
  // The list lock guards the insertion of a new mutex. Entries of a `std::map` do not move, so the
  // reference outlives that lock, which is released before the wait: a busy account must not hold
  // up the list.
  std::mutex& stateLock = locks->states[account.number];
  listLock.unlock();
  return std::unique_lock(stateLock);
}

std::optional<engine::Value> Accounts::ReadState(const Account& account) const {
  const std::filesystem::path file = StateFile(account);
  const std::optional<std::string> text = engine::ReadFileIfPresent(file);
  if (!text) return std::nullopt;
  try {
    engine::Value state = engine::Value::Parse(*text);
    // Valid JSON of another shape, such as a list, is treated as damage too.
    if (!state.IsRecord()) throw engine::Error("it is no record");
    return state;
  } catch (const engine::Error& error) {
    const std::filesystem::path aside = engine::SetAside(file);
    engine::LogWarning("The state of account {} is damaged ({}); kept as {}", account.Id(),
                       error.what(), aside.filename().string());
    return std::nullopt;
  }
}

void Accounts::WriteState(const Account& account, std::string_view json) const {
  engine::WriteFileAtomically(StateFile(account), json);
}

void Accounts::DeleteState(const Account& account) const {
  // A state that does not exist is no error here.
  std::filesystem::remove(StateFile(account));
}

engine::Value::List Accounts::WaitingLetters(const Account& account) const {
  const std::filesystem::path file = LettersFile(account);
  const std::optional<std::string> text = engine::ReadFileIfPresent(file);
  if (!text) return {};
  try {
    return engine::Value::Parse(*text).AsList();
  } catch (const engine::Error& error) {
    const std::filesystem::path aside = engine::SetAside(file);
    engine::LogWarning("The waiting letters of account {} are damaged ({}); kept as {}",
                       account.Id(), error.what(), aside.filename().string());
    return {};
  }
}

void Accounts::SetWaitingLetters(const Account& account, const engine::Value::List& letters) const {
  // An empty list is stored as no file, which `WaitingLetters` reads back as empty.
  if (letters.empty()) {
    std::filesystem::remove(LettersFile(account));
  } else {
    engine::WriteFileAtomically(LettersFile(account), engine::Value(letters).ToJson());
  }
}

void Accounts::AddWaitingLetter(const Account& account, engine::Value letter) {
  // Held to the end, so that no letter is lost between reading and writing. A caller that already
  // holds `LockState` for this account must not call this, as the mutex is not recursive.
  const auto turn = LockState(account);
  engine::Value::List letters = WaitingLetters(account);
  // The hundredth letter is still taken, the next one refused, with the file untouched.
  if (letters.size() >= kMostWaitingLetters)
    throw engine::Error("{} letters wait on account {} already", letters.size(), account.Id());
  letters.push_back(std::move(letter));
  SetWaitingLetters(account, letters);
}

// Account 3 has "states/3.json", and its letters are beside it in "states/3.letters.json".
std::filesystem::path Accounts::StateFile(const Account& account) const {
  return folder / "states" / (account.Id() + ".json");
}

std::filesystem::path Accounts::LettersFile(const Account& account) const {
  return folder / "states" / (account.Id() + ".letters.json");
}

// For callers that hold the list lock. The pointer is good until the next `Add`, which may move
// the vector.
Account* Accounts::Find(std::string_view login) {
  const auto found = std::ranges::find(accounts, login, &Account::login);
  return found == accounts.end() ? nullptr : &*found;
}

// Also needs the list lock, and leaves `WriteList` to the caller. Numbers follow the count, so
// after two accounts comes 3; they stay unique because accounts are not removed from the list.
Account& Accounts::Add(std::string_view login) {
  return accounts.emplace_back(Account{.login = std::string(login),
                                       .number = static_cast<int>(accounts.size()) + 1,
                                       .createdAt = engine::DeviceNow().ToIso()});
}

// Called under the list lock, so that the file matches one moment of the list.
void Accounts::WriteList() const {
  engine::WriteFileAtomically(ListFile(), engine::ToJson(accounts));
}

}  // namespace backend
