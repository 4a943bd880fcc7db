/*
 * Starts scene loads and spawns templates on behalf of the rest of the game. The singleton keeps
 * the latest scene operation, which IsLoadingScene polls, so a new load replaces the one being
 * watched. Loading and spawning need the instance to exist, while the poll copes without it.
 */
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

void BundlesManager::InstantiateAsync(const engine::AssetReference& reference,
                                      engine::Vector3 position, engine::Quaternion rotation,
                                      engine::Ref<engine::Node> parent,
                                      std::function<void(engine::Ref<engine::Node>)> spawned) {
  engine::InstantiateAsync(reference, position, rotation, parent)
      .WhenDone(&*Instance(), [spawned = std::move(spawned)](const auto& creation) {
        // A failed creation is dropped without a call, so a caller must not wait on `spawned`
        // alone.
        if (creation.Succeeded()) spawned(creation.Result());
      });
}

}  // namespace world
