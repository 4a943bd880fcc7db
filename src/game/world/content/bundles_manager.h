#pragma once

#include <string_view>

#include "engine/assets/asset_reference.h"
#include "engine/base/operation.h"
#include "game/core/singleton.h"

namespace world {

/// The gateway to content: every scene is loaded through it.
/// Not built yet: the version check, downloads and progress.
class BundlesManager : public core::Singleton<BundlesManager> {
 public:
  static void LoadContentSceneAsync(std::string_view sceneName);
  static bool IsLoadingScene();
  static bool IsInitialized() { return true; }

  /// Whether content can be loaded. Not built yet: there is no catalogue to wait for.

  /// Creates a copy of a template in a later frame, and hands it to `spawned` unless that fails.
  static void InstantiateAsync(const engine::AssetReference& reference, engine::Vector3 position,
                               engine::Quaternion rotation, engine::Ref<engine::Node> parent,
                               std::function<void(engine::Ref<engine::Node>)> spawned);

 private:
  std::optional<engine::Operation<>> sceneLoad;
};

}  // namespace world
