#include "game/world/content/bundles_manager.h"

#include "engine/assets/loading.h"
#include "engine/base/fields.h"

namespace world {

ENGINE_REGISTER(BundlesManager);

void BundlesManager::LoadContentSceneAsync(std::string_view sceneName) {
  Instance()->sceneLoad = engine::LoadScene(sceneName);
}

bool BundlesManager::IsLoadingScene() {
  const engine::Ref<BundlesManager> manager = Instance();
  return manager && manager->sceneLoad && !manager->sceneLoad->IsDone();
}

}  // namespace world
