#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace content {

/// What earlier builds have made. Any number of threads, programs and checkouts may share a folder,
/// and it can be deleted between builds.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : folder(std::move(folder)) {}

  /// Keeps `bytes`, and gives the hash that they are kept under.
  std::string Put(std::string_view bytes) const;
  bool Has(std::string_view hash) const;
  std::string Get(std::string_view hash) const;

  /// A small text under a key of any length.
  void Remember(std::string_view key, std::string_view text) const;
  std::optional<std::string> Recall(std::string_view key) const;

 private:
  std::filesystem::path PathOf(std::string_view shelf, std::string_view hash) const;

  std::filesystem::path folder;
};

}  // namespace content
