#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The asset "icons/wood" is the JSON file "icons/wood.asset".
inline constexpr std::string_view kAssetExtension = ".asset";

inline std::string AssetFileName(std::string_view asset) {
  return std::string(asset).append(kAssetExtension);
}

/// The name of the asset that `file` holds, if it holds one.
inline std::optional<std::string> AssetInFile(std::string_view file) {
  if (!file.ends_with(kAssetExtension)) return std::nullopt;
  return std::string(file.substr(0, file.size() - kAssetExtension.size()));
}

/// Compiled content as named files: a pack, or what the content compiler is working on.
class FileStore {
 public:
  virtual ~FileStore() = default;

  virtual std::vector<std::string> Names() const = 0;
  virtual bool Contains(std::string_view name) const = 0;
  /// Throws when the file is missing or damaged.
  virtual std::string Read(std::string_view name) const = 0;
};

}  // namespace engine
