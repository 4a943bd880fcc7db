#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/asset_reference.h"
#include "engine/base/objects/operation.h"
#include "game/core/singleton.h"

namespace online {

class BundlesData;

/// The gateway to content. It checks the game's version, downloads what is not on the device, loads
/// every scene, and creates objects from templates that may have been downloaded.
class BundlesManager : public core::Singleton<BundlesManager> {
 public:
  using Callback = std::function<void()>;
  using Creation = engine::Operation<engine::Ref<engine::Node>>;
  using Spawned = std::function<void(engine::Ref<engine::Node>)>;

  static void Describe(engine::Fields<BundlesManager>& fields);

  // All are false while there is no manager.
  static bool IsInitialized();  ///< The first look for a newer catalogue is over.
  static bool IsLoadingScene();
  static bool IsAllLoaded();  ///< All content is on the device.
  static bool IsLoading();    ///< A download has begun, and neither finished nor failed.

  /// Checks the version and downloads what is missing, or only what a new player needs. `callback`
  /// runs when that is on the device: not after a refused version, a failure or a stop.
  static void PreLoadAssets(Callback callback, bool isFirstStart);
  static void StopPreloadAssets();

  /// Ignored before `PreLoadAssets` has succeeded, and while another scene loads.
  static void LoadContentSceneAsync(std::string_view sceneName);
  /// Whether the scene waits for all content to be on the device.
  static bool IsBundlesScene(std::string_view scene);

  // These create a copy of a template in a later frame.

  static Creation InstantiateAsync(const engine::AssetReference& reference,
                                   engine::Ref<engine::Node> root = {});
  static Creation InstantiateAsync(const engine::AssetReference& reference,
                                   engine::Vector3 position, engine::Quaternion rotation,
                                   engine::Ref<engine::Node> root);
  /// `spawned` gets the copy, unless the creation fails.
  static void InstantiateAsync(const engine::AssetReference& reference, engine::Vector3 position,
                               engine::Quaternion rotation, Spawned spawned = {});
  static void InstantiateAsync(const engine::AssetReference& reference, engine::Vector3 position,
                               engine::Quaternion rotation, engine::Ref<engine::Node> parent,
                               Spawned spawned);

  /// Whether that version is older than the game's, with both read as one number without dots.
  static bool IsNeedResetCache(std::string_view currentVersion);

 private:
  void AwakeSingletone() override;

  engine::Routine IECheckForCatalogUpdates();
  engine::Routine IECheckVersion(Callback isTrue, Callback isFalse);
  engine::Routine IECheckLoadAssets(Callback callback, bool isFirstStart);
  engine::Routine IEPreLoadAssets(Callback callback, bool isFirstStart);
  engine::Routine IELoadContentSceneAsync(std::string sceneName);
  engine::Routine WaitForAllContent();

  std::string preloadFirstStartAssets = "first_start";  ///< The label of what a new player needs.
  std::string preloadAssets = "all";                    ///< The label of all content.
  engine::Ref<BundlesData> bundlesData;

  bool isInitialized = false;
  bool isAllLoaded = false;
  bool isDowloaded = false;  ///< What is needed so far is on the device.
  bool isLoading = false;
  bool isLoadingScene = false;
  engine::RoutineHandle loadAssets;
};

}  // namespace online
