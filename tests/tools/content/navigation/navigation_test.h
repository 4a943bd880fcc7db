#pragma once

#include "engine/assets/assets.h"
#include "engine/navigation/queries.h"
#include "tests/support/physics_test.h"
#include "tools/content/navigation/grid_bake.h"

namespace content {

/// Colliders, and the navigation mesh that the content compiler bakes from them.
class NavigationTest : public tests::PhysicsTest {
 protected:
  /// Bakes what is in the world, and puts the result to use.
  engine::Ref<engine::Node> Bake() {
    auto& assets = engine::GetSystem<engine::Assets>();
    assets.AddFile("grid",
                   BakeNavGrid(CollectScenery(world.Root(), engine::kAllLayers), {}).ToBytes());
    assets.AddJson("mesh", R"({"$type": "NavMesh", "file": "grid"})");
    assets.AddJson("surface", R"({"components": [{"$type": "NavMeshSurface", "mesh": "mesh"}]})");
    return engine::LoadAsset<engine::Node>("surface")->Instantiate();
  }

  static float Length(const engine::NavPath& path) {
    float length = 0;
    for (std::size_t index = 1; index < path.corners.size(); ++index) {
      length += glm::distance(path.corners[index - 1], path.corners[index]);
    }
    return length;
  }
};

}  // namespace content
