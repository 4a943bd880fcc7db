/*
 * Checks two animations that objects play while the player works on them, both driven through the
 * same interface. StartAnimation takes the time already worked and the whole time, so an animation
 * can resume midway, and StopAnimation interrupts it. The stone goes on from there: asking for its
 * destruction plays the burst and reports back at its end.
 */
#include "engine/animation/timeline.h"
#include "engine/assets/assets.h"
#include "engine/assets/remote_content.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/objects/animations/animation_object.h"
#include "tests/support/world_test.h"

namespace objects {
namespace {

using engine::MeshRenderer;
using engine::Node;
using engine::Ref;

using AnimationsTest = tests::WorldTest;

TEST_F(AnimationsTest, ATimelineIsStretchedToTheWork) {
  const Ref<Node> site =
      Spawn(R"({"components": [{"$type": "Timeline", "duration": 5, "tracks": []},
      {"$type": "AnimationInteractiveObject", "animationoObjects": [{"$ref": "Dust"}]}],
      "children": [{"name": "Dust", "active": false}]})");
  site->Get<IAnimationObject>()->StartAnimation(3, 10);
  StepSeconds(2);
  // The 5 s timeline covers 10 s of work and so runs at half speed. It starts at 3 * 0.5 = 1.5 and
  // gains 2 * 0.5 = 1 in two seconds, which makes 2.5.
  EXPECT_NEAR(site->Get<engine::Timeline>()->Time(), 2.5f, 0.02f);
  EXPECT_TRUE(site->Find("Dust")->IsActive());

  site->Get<IAnimationObject>()->StopAnimation();
  EXPECT_FALSE(site->Get<engine::Timeline>()->IsPlaying());
  EXPECT_FALSE(site->Find("Dust")->IsActive());
}

TEST_F(AnimationsTest, AStoneWarmsUpAndBurstsIntoShardsThatDissolve) {
  // The materials below are shipped assets, so the content has to be mounted before the stone is
  // loaded.
  engine::MountContent();
  engine::GetSystem<engine::Assets>().AddJson("stone", R"({"components": [
      {"$type": "MeshRenderer", "materials": ["materials/lit"]},
      {"$type": "StoneDestructionAnimation", "meshesRenderer": [{"$ref": "."}],
       "shards": [{"$ref": "Shard"}], "dissolveMaterialStart": "materials/grid/free",
       "dissolveMaterialEnd": "materials/grid/taken"}],
      "children": [{"name": "Shard", "active": false, "position": [0.5, 0, 0], "components": [
        {"$type": "Body"}, {"$type": "SphereCollider"},
        {"$type": "MeshRenderer", "materials": ["materials/lit"]}]}]})");
  const Ref<Node> stone = engine::LoadAsset<Node>("stone")->Instantiate();
  const auto animation = stone->Get<IAnimationObject>();

  animation->StartAnimation(1, 4);
  StepSeconds(1);
  animation->StopAnimation();
  StepSeconds(1);
  // One second of work was already done and one more was played, so the glow stands at 2 / 4 =
  // 0.5. The second after the stop adds nothing.
  EXPECT_NEAR(stone->Get<MeshRenderer>()->GetMaterial()->GetColor("_Emissive").r, 0.5f, 0.02f);

  bool hasEnded = false;
  // This call both sets off the burst and leaves the callback for its end, which comes between
  // 2.75 and 2.85 s later.
  animation->OnDestoyed([&] { hasEnded = true; });
  StepSeconds(2.75);
  EXPECT_FALSE(hasEnded);
  StepSeconds(0.1);
  EXPECT_TRUE(hasEnded);

  const Ref<Node> shard = stone->Find("Shard");
  // Only the stone's renderer is switched off. Its node has to stay active, because the shards are
  // its children and still fly and dissolve.
  EXPECT_FALSE(stone->Get<MeshRenderer>()->IsEnabled());
  EXPECT_GT(shard->Position().x, 2);
  EXPECT_NEAR(shard->Get<MeshRenderer>()->GetMaterial()->GetColor("_Color").r, 0.85f, 0.01f);
}

}  // namespace
}  // namespace objects
