/*
 * Compiles a scene with a NavMeshSurface, then mounts and instantiates it, and checks that the
 * baked mesh answers queries.
 */
#include "engine/assets/assets.h"
#include "engine/assets/remote_content.h"
#include "engine/navigation/queries.h"
#include "tests/tools/content/compiler_test.h"

namespace tests {
namespace {

using SurfaceBake = CompilerTest;

TEST_F(SurfaceBake, GivesACompiledSceneItsMesh) {
  Write({{"scenes/Yard.lua", R"(
    return node "Yard" { NavMeshSurface { walker = { radius = 1 } },
      node "Floor" { BoxCollider { size = { 10, 2, 10 } } },
      node "Unbuilt" { active = false, BoxCollider { size = { 30, 2, 30 } } },
    })"}});
  ASSERT_THAT(Compile().problems, testing::IsEmpty());

  engine::World world;
  engine::MountContent(folders.output);
  engine::LoadAsset<engine::Node>("scenes/Yard")->Instantiate();
  // The floor ends at x = 5, and a walker of radius 1 can come as far as 4. Had the inactive node
  // been baked too, the mesh would reach beyond 9.
  EXPECT_THAT(engine::NearestNavPoint({9, 1, 0}, 10),
              testing::Optional(IsNear(engine::Vector3(4, 1, 0), 0.25f)));
}

}  // namespace
}  // namespace tests
