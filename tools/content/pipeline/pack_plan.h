#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/catalogue.h"

namespace content {

class Builder;
class Cache;
class Output;

/// Which files go into which pack.
class PackPlan {
 public:
  static constexpr std::string_view kSource = "_packs.lua";

  /// Reads `kSource`. Without one, everything goes into a single pack.
  explicit PackPlan(Builder& builder);

  /// The pack with the longest prefix that `file` starts with, or else the first.
  const engine::PackInfo& PackOf(std::string_view file) const;

  /// Writes the catalogue, and the packs that differ from those already in `folder`.
  void Write(const Output& output, const Cache& cache, const std::filesystem::path& folder) const;

 private:
  struct PlannedPack : engine::PackInfo {
    static void Describe(engine::Fields<PlannedPack>& fields);

    std::vector<std::string> prefixes;
  };

  std::vector<PlannedPack> packs;
};

}  // namespace content
