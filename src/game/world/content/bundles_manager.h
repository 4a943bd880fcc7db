#pragma once

#include <string_view>

#include "engine/base/operation.h"
#include "game/core/singleton.h"

namespace world {

/// The gateway to content: every scene is loaded through it.
/// Not built yet: the version check, downloads, progress and remote templates.
class BundlesManager : public core::Singleton<BundlesManager> {
 public:
  static void LoadContentSceneAsync(std::string_view sceneName);
  static bool IsLoadingScene();

 private:
  std::optional<engine::Operation<>> sceneLoad;
};

}  // namespace world
