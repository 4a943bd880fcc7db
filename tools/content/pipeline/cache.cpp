/*
 * Stores bytes in files named by their SHA-256 hash, and small notes in files named by the hash of
 * their key. Both are written as a draft and then renamed into place.
 */
#include "tools/content/pipeline/cache.h"

#include <fstream>

#include <unistd.h>

#include "engine/assets/sha256.h"
#include "engine/base/error.h"
#include "engine/platform/files.h"

namespace content {
namespace {

constexpr std::string_view kBlobs = "blobs";
constexpr std::string_view kNotes = "notes";

/// Others see the whole file or none. It is not synced: that would take longer than the build.
void Publish(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  // The thread's id keeps writers on one machine from sharing a draft. It lies beside its target,
  // so the rename stays within one file system.
  const std::string draft = fmt::format("{}.{}", path.string(), gettid());
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  // Closing flushes the last bytes, so the test has to come after it.
  file.close();
  if (!file) throw engine::Error("cannot write {}", draft);
  std::filesystem::rename(draft, path);
}

}  // namespace

std::string Cache::Put(std::string_view bytes) const {
  std::string hash = engine::Sha256(bytes);
  if (!Has(hash)) Publish(PathOf(kBlobs, hash), bytes);
  return hash;
}

bool Cache::Has(std::string_view hash) const { return exists(PathOf(kBlobs, hash)); }

std::string Cache::Get(std::string_view hash) const {
  const std::filesystem::path path = PathOf(kBlobs, hash);
  std::optional<std::string> bytes = engine::ReadFileIfPresent(path);
  // The hash is checked again because unsynced files may be cut short by a crash. A bad file is
  // removed, or Put would find it present and never replace it.
  if (bytes && engine::Sha256(*bytes) == hash) return std::move(*bytes);
  remove(path);
  throw engine::Error("{} was damaged and has been removed: build again", path.string());
}

void Cache::Remember(std::string_view key, std::string_view text) const {
  Publish(PathOf(kNotes, engine::Sha256(key)), text);
}

std::optional<std::string> Cache::Recall(std::string_view key) const {
  return engine::ReadFileIfPresent(PathOf(kNotes, engine::Sha256(key)));
}

std::filesystem::path Cache::PathOf(std::string_view shelf, std::string_view hash) const {
  // A hash that starts with ab goes into the subfolder ab, which keeps folders small.
  return folder / shelf / hash.substr(0, 2) / hash;
}

}  // namespace content
