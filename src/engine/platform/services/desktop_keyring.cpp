/*
 * Stores secrets through libsecret, filed under two attributes, the data folder and the key.
 * Reading, writing and removing must pass the same pair, or they miss each other's entries. The
 * calls are synchronous and hold up the caller until the service answers.
 */
#include "engine/platform/services/desktop_keyring.h"

#include <libsecret/secret.h>

#include <memory>

namespace engine {
namespace {

constexpr const char* kFolder = "folder";
constexpr const char* kKey = "key";

const SecretSchema kSchema{
    "game.data_folder.Secret",
    SECRET_SCHEMA_NONE,
    {{kFolder, SECRET_SCHEMA_ATTRIBUTE_STRING}, {kKey, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

}  // namespace

// The canonical form gives one folder one name, however its path is spelled, and the folder need
// not exist yet.
DesktopKeyring::DesktopKeyring(const std::filesystem::path& dataFolder)
    : folder(std::filesystem::weakly_canonical(dataFolder)) {}

std::optional<std::string> DesktopKeyring::Read(const std::string& key) {
  // libsecret owns the way this text is freed, hence the special deleter. With no error asked for,
  // a failed lookup looks like a missing secret.
  const std::unique_ptr<char, decltype(&secret_password_free)> secret(
      secret_password_lookup_sync(&kSchema, nullptr, nullptr, kFolder, folder.c_str(), kKey,
                                  key.c_str(), nullptr),
      &secret_password_free);
  if (!secret) return std::nullopt;
  return secret.get();
}

bool DesktopKeyring::Write(const std::string& key, const std::string& secret) {
  // For people who browse their keyring; lookups go by the attributes alone.
  const std::string label = key + " of " + folder;
  return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(),
                                    secret.c_str(), nullptr, nullptr, kFolder, folder.c_str(), kKey,
                                    key.c_str(), nullptr);
}

void DesktopKeyring::Remove(const std::string& key) {
  secret_password_clear_sync(&kSchema, nullptr, nullptr, kFolder, folder.c_str(), kKey, key.c_str(),
                             nullptr);
}

}  // namespace engine
