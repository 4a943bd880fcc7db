/*
 * Checks that OcclusionSystem switches a renderer by its distance from the camera.
 */
#include "game/player/camera/occlusion.h"

#include "engine/render/drawable.h"
#include "tests/support/world_test.h"

namespace player {
namespace {

using OcclusionTest = tests::WorldTest;

TEST_F(OcclusionTest, RenderersShowUpToTheirDistance) {
  const auto camera =
      Spawn(R"({"components": [{"$type": "Camera"}, {"$type": "OcclusionSystem"}]})");
  const auto prop = Spawn(R"({"name": "Prop", "components": [{"$type": "MeshRenderer"},
      {"$type": "OcclusionObject", "maxDistancePerSQR": 9}]})");
  // Hands the object its renderer before the distances are tried.
  prop->Get<OcclusionObject>()->FindRenderer();

  // The limit is a squared distance: 3.1 gives 9.61 and hides, 3.0 gives 9 and still shows.
  for (const auto& [distance, shows] : {std::pair(3.1f, false), {3.0f, true}}) {
    camera->SetPosition({distance, 0, 0});
    StepSeconds(0.15);
    EXPECT_EQ(prop->Get<engine::Drawable>()->IsEnabled(), shows);
  }
}

}  // namespace
}  // namespace player
