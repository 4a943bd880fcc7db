/*
 * Keeps one account under one key, in the keyring or else in the preferences. The preferences are
 * read first, so the writing and removing here must leave no old record in them.
 */
#include "game/online/sign_in/stored_account.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/keyring.h"

namespace online {
namespace {

constexpr const char* kKey = "Account";

std::optional<std::string> ReadRecord() {
  // The preferences have a record only when the keyring refused the newest one.
  if (engine::GetPreferences().Has(kKey)) return engine::GetPreferences().GetString(kKey);
  auto* keyring = engine::FindSystem<engine::Keyring>();
  return keyring ? keyring->Read(kKey) : std::nullopt;
}

}  // namespace

std::optional<AuthorizationAccount> ReadStoredAccount() {
  const std::optional<std::string> record = ReadRecord();
  if (!record) return std::nullopt;
  try {
    // Malformed text and an unknown kind both throw here, and the caller sees them as no account.
    return AuthorizationAccount::Parse(*record);
  } catch (const engine::Error& error) {
    engine::LogWarning("The stored account is unreadable: {}", error.what());
    return std::nullopt;
  }
}

void StoreAccount(const AuthorizationAccount& account) {
  auto* keyring = engine::FindSystem<engine::Keyring>();
  if (keyring && keyring->Write(kKey, account.ToJson())) {
    // A record left here would hide the newer one in the keyring.
    engine::GetPreferences().Remove(kKey);
    return;
  }
  // It starts out empty and takes over only the kind, so a Google account is kept as type 1
  // without name, token or date.
  AuthorizationAccount harmless;
  harmless.Type = account.Type;
  if (account.Type == AuthorizationType::Guest) harmless = account;
  engine::GetPreferences().SetString(kKey, harmless.ToJson());
}

void RemoveStoredAccount() {
  // Both places are cleared, since a record left in either would sign the player in again at the
  // next start.
  engine::GetPreferences().Remove(kKey);
  if (auto* keyring = engine::FindSystem<engine::Keyring>()) keyring->Remove(kKey);
}

}  // namespace online
