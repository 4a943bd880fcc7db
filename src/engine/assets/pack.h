#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/file_store.h"

struct zip;

namespace engine {

/// A zip file of compiled content. It is read in place, and never unpacked to disk.
class Pack : public FileStore {
 public:
  /// Throws for a file that is no pack, or has an entry whose name leads out of a folder.
  explicit Pack(const std::filesystem::path& path);

  /// Writes bytes by name as a pack. The same files always give the same bytes.
  static void Write(const std::filesystem::path& path,
                    const std::map<std::string, std::string>& files);

  std::vector<std::string> Names() const override;
  bool Contains(std::string_view name) const override { return entries.contains(name); }
  std::string Read(std::string_view name) const override;

 private:
  using Archive = std::unique_ptr<zip, void (*)(zip*)>;

  static Archive Open(const std::filesystem::path& path, int flags);

  std::string fileName;
  Archive archive;
  std::map<std::string, std::uint64_t, std::less<>> entries;  ///< Their places in the archive.
};

}  // namespace engine
