/*
 * Keeps each secret as the whole content of one file under recorded/keyring in the data folder,
 * with its path derived from the key.
 */
#include "tools/support/recording_keyring.h"

#include "engine/platform/files.h"
#include "engine/platform/window/application.h"

namespace tools {
namespace {

std::filesystem::path FileOf(const std::string& key) {
  return engine::PathWithin(engine::DataFolder() / "recorded/keyring", key);
}

}  // namespace

std::optional<std::string> RecordingKeyring::Read(const std::string& key) {
  return engine::ReadFileIfPresent(FileOf(key));
}

bool RecordingKeyring::Write(const std::string& key, const std::string& secret) {
  engine::WriteFileAtomically(FileOf(key), secret);
  return true;
}

// A key without a file is no error: remove then merely returns false.
void RecordingKeyring::Remove(const std::string& key) { std::filesystem::remove(FileOf(key)); }

}  // namespace tools
