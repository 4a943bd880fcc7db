#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/base/objects/operation.h"
#include "engine/scene/system.h"

namespace engine {

struct HttpResponse;

/// The compiled content of this build, wherever the program was started from.
std::filesystem::path ShippedContentFolder();

/// Mounts every pack in `folder` in the current world's `Assets`: all that a test or a tool needs.
/// Throws when the content is missing or damaged.
void MountContent(const std::filesystem::path& folder = ShippedContentFolder());

/// Keeps the packs on the device in step with a content host, and mounts them in `Assets`.
///
/// Nothing from the host is used before its size and hash agree with the catalogue.
class RemoteContent : public System {
 public:
  struct Settings {
    std::filesystem::path shippedFolder = ShippedContentFolder();
    std::filesystem::path cacheFolder;
    /// The address under which the host serves the files of a content folder. With none, every pack
    /// counts as shipped and there are never updates.
    std::string url;
  };

  /// Mounts what is on the device, so that the first scene can load at once. Throws when the
  /// shipped content is missing or damaged.
  explicit RemoteContent(Settings settings);
  ~RemoteContent() override;

  /// Asks the host for its catalogue. The result says whether it differs from the one in use.
  Operation<bool> CheckForCatalogueUpdate();

  /// Goes over to the catalogue that the last check found. Assets that are loaded stay as they are.
  Operation<> UpdateCatalogue();

  /// The bytes that are still to be downloaded for the packs with this label.
  std::int64_t DownloadSize(std::string_view label) const;

  /// Downloads those packs into the cache and mounts them. Dropping the operation cancels it.
  Operation<> Download(std::string_view label);

  void BeginFrame() override;

 private:
  struct Transfer;

  bool IsMounted(const PackInfo& pack) const;
  void MountFrom(const std::filesystem::path& folder, const PackInfo& pack);
  void MountPacksOnDevice();
  std::vector<PackInfo> MissingPacks(std::string_view label) const;
  void Advance(Transfer& transfer);
  void Install(const PackInfo& pack, const HttpResponse& response);
  Operation<HttpResponse> Fetch(std::string_view file, double timeout) const;

  Settings settings;
  Catalogue shipped;
  Catalogue current;
  std::optional<Catalogue> update;
  std::map<std::string, std::string> mountedHashes;  ///< By the names of the packs.
  std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace engine
