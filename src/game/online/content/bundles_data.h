#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace online {

/// Where the version file and the game's store pages are.
class BundlesData : public engine::Asset {
 public:
  /// The version file: which versions of the game may be played. They are compared as whole texts.
  struct Data {
    static void Describe(engine::Fields<Data>& fields);

    /// Throws `engine::Error` for a text that is not such a record.
    static Data Parse(std::string_view value);
    std::string ToJson() const;

    const std::string& CurrentVersion() const { return currentVersion; }
    bool UpdatedPlatform() const { return updatetedAndroid; }
    /// Whether a version other than the current one is still accepted.
    bool ContainceEnadledVersion(std::string_view version) const;

    std::string currentVersion;
    std::vector<std::string> enadledVersion;  ///< Accepted until the store has the update.
    std::vector<std::string> debugVersion;    ///< Always accepted.
    bool updatetedIOS = false;
    bool updatetedAndroid = false;  ///< The store has the update.
  };

  static void Describe(engine::Fields<BundlesData>& fields);

  /// The whole address of the version file.
  std::string BundleVersionConfigRemovePath() const;
  const std::string& GetShopURL() const { return androidShopURL; }
  bool EditorMod() const { return editorMod; }

 private:
  std::string bundleVersionConfigName = "versionConfig.txt";
  /// A path on the content host.
  std::string bundleVersionConfigRemovePath = "/fenwick-game/Assets/versionConfig.txt";
  std::string androidShopURL;
  std::string iosShopURL;

  // The authors' copy of the version file. The game only believes the host's.
  std::string currentVersion;
  std::vector<std::string> enadledVersion;
  std::vector<std::string> debugVersion;
  bool updatetedIOS = false;
  bool updatetedAndroid = false;
  bool editorMod = false;
};

}  // namespace online
