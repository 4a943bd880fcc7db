#include "backend/accounts.h"

#include <openssl/rand.h>

#include "engine/assets/sha256.h"
#include "engine/base/fields/fields.h"
#include "engine/base/values/date_time.h"
#include "engine/platform/files.h"

namespace backend {
namespace {

/// Every start of the game asks for a new token, and several devices may share an account.
constexpr size_t kTokensKept = 16;

std::string NewToken() {
  std::array<unsigned char, 32> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw engine::Error("no random bytes");
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

void Account::Describe(engine::Fields<Account>& fields) {
  fields.Optional("login", &Account::login);
  fields.Optional("number", &Account::number);
  fields.Optional("nickname", &Account::nickname);
  fields.Optional("createdAt", &Account::createdAt);
  fields.Optional("tokenHashes", &Account::tokenHashes);
}

Accounts::Accounts(std::filesystem::path accountFolder) : folder(std::move(accountFolder)) {
  const std::optional<std::string> list = engine::ReadFileIfPresent(ListFile());
  if (!list) return;
  engine::ReadAt(ListFile().string(),
                 [&] { accounts = engine::FromJson<std::vector<Account>>(*list); });
}

std::string Accounts::SignIn(std::string_view login) {
  Account* account = FindByLogin(login);
  if (!account) {
    account = &accounts.emplace_back(Account{.login = std::string(login),
                                             .number = static_cast<int>(accounts.size()) + 1,
                                             .createdAt = engine::DeviceNow().ToIso()});
  }
  const std::string token = NewToken();
  auto& hashes = account->tokenHashes;
  if (hashes.size() >= kTokensKept) hashes.erase(hashes.begin());
  hashes.push_back(engine::Sha256(token));
  WriteList();
  return token;
}

Account* Accounts::FindByToken(std::string_view token) {
  const std::string hash = engine::Sha256(token);
  const auto found = std::ranges::find_if(accounts, [&](const Account& account) {
    return std::ranges::count(account.tokenHashes, hash) > 0;
  });
  return found == accounts.end() ? nullptr : &*found;
}

Account* Accounts::FindByLogin(std::string_view login) {
  const auto found = std::ranges::find(accounts, login, &Account::login);
  return found == accounts.end() ? nullptr : &*found;
}

void Accounts::SetNickname(Account& account, std::string nickname) {
  account.nickname = std::move(nickname);
  WriteList();
}

std::optional<engine::Value> Accounts::ReadState(const Account& account) const {
  const std::optional<std::string> text = engine::ReadFileIfPresent(StateFile(account));
  if (!text) return std::nullopt;
  return engine::Value::Parse(*text);
}

void Accounts::WriteState(const Account& account, const engine::Value& state) const {
  engine::WriteFileAtomically(StateFile(account), state.ToJson());
}

void Accounts::DeleteState(const Account& account) const {
  std::filesystem::remove(StateFile(account));
}

std::filesystem::path Accounts::StateFile(const Account& account) const {
  return folder / "states" / (account.Id() + ".json");
}

void Accounts::WriteList() const {
  engine::WriteFileAtomically(ListFile(), engine::ToJson(accounts));
}

}  // namespace backend
