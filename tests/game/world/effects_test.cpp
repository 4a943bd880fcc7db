/*
 * Tests small effects of the world, such as sliding wires, dissolving fields, bursting stones and
 * ropes, by spawning nodes from JSON and reading their state after a set time. The painted
 * renderers share one material of the fixture, so an effect that altered it in place would show on
 * its neighbours too. The waits are chosen to fall between the phases of an effect, so a change to
 * its timing needs new waits here.
 */
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/effects/set_camera_mask.h"
#include "game/world/effects/show_hide_by_tag.h"
#include "game/world/effects/stone_destructable.h"
#include "game/world/effects/wires_popup.h"
#include "tests/support/world_test.h"

namespace world {
namespace {

using engine::MeshRenderer;
using engine::Node;
using engine::Ref;
using engine::Vector3;
using tests::IsNear;

class EffectsTest : public tests::WorldTest {
 protected:
  /// Gives every renderer below `node` a plain material, as no content is mounted.
  Ref<Node> Painted(Ref<Node> node) {
    // The shards' parent starts inactive, so the search has to take in inactive nodes as well.
    for (const auto& renderer : node->GetAllInChildren<MeshRenderer>(engine::Search::All)) {
      renderer->SetMaterial(&material);
    }
    return node;
  }

  /// A field that dissolves in 0.96 s whatever is tagged "Sample", over two things.
  Ref<Node> SpawnExperiment() {
    return Painted(Spawn(R"({"name": "Experiment", "children": [
      {"name": "Table", "components": [{"$type": "BoxCollider"}, {"$type": "MeshRenderer"}]},
      {"name": "Apple", "tag": "Sample",
       "components": [{"$type": "SphereCollider"}, {"$type": "MeshRenderer"}]},
      {"name": "Field", "components": [{"$type": "SphereCollider", "isTrigger": true},
        {"$type": "DissolveOnCollision", "dissolveSpeed": 1, "checkForTag": true,
         "objectTag": "Sample"}]}]})"));
  }

  /// A stone with two shards, which has been clicked. `fields` are more of its fields.
  Ref<Node> SpawnClickedStone(std::string_view fields) {
    const auto shard = [](std::string_view name, int x) {
      return fmt::format(R"({{"name": "{}", "position": [{}, 0, 0], "components": [
        {{"$type": "Body"}}, {{"$type": "SphereCollider"}}, {{"$type": "MeshRenderer"}}]}})",
                         name, x);
    };
    // `fields` follows a comma inside the component, so it must hold at least one field and must
    // not end in a comma.
    const Ref<Node> stone = Painted(Spawn(fmt::format(
        R"({{"name": "Stone", "components": [{{"$type": "MeshRenderer"}}, {{"$type": "MeshCollider"}},
          {{"$type": "StoneDestructable", "shards": {{"$ref": "Shards"}}, {}}}], "children": [
          {{"name": "Target", "position": [0, 3, 0]}},
          {{"name": "Shards", "active": false, "children": [{}, {}]}}]}})",
        fields, shard("Left", -1), shard("Right", 1))));
    // The stone gets a frame to start before it is clicked.
    Step();
    stone->Get<StoneDestructable>()->OnPointerClick({});
    return stone;
  }

  static bool IsShown(Ref<Node> node) { return node->Get<MeshRenderer>()->IsEnabled(); }

  engine::Material material;
};

TEST_F(EffectsTest, WiresSlideNoFasterThanTheirOffsetASecond) {
  // Over 2 s the wires cover 4 units at 2 a second, so after 0.4 s they are at 4 - 0.8 = 3.2. Over
  // 0.5 s they would need 8 a second but are held to 4, which gives 4 - 1.6 = 2.4.
  for (const auto& [popupTime, heightAfterwards] : {std::pair{2.0f, 3.2f}, {0.5f, 2.4f}}) {
    const auto wires = Spawn(fmt::format(R"({{"components": [
      {{"$type": "WiresPopup", "startOffset": [0, 4, 0], "popupTime": {}}}]}})",
                                         popupTime));
    Step();
    wires->Get<WiresPopup>()->PopUp();
    StepSeconds(0.4);
    EXPECT_NEAR(wires->Position().y, heightAfterwards, 0.1);
    // This reaches 0.1 s past popupTime. In the short case the limited speed would have left the
    // wires at 1.6, so they must be put in place when the time is up.
    StepSeconds(popupTime - 0.3);
    EXPECT_EQ(wires->Position(), Vector3());
  }
}

TEST_F(EffectsTest, WiresTurnBackInMidSlide) {
  const auto wires =
      Spawn(R"({"components": [{"$type": "WiresPopup", "startOffset": [0, 4, 0]}]})");
  Step();
  wires->Get<WiresPopup>()->PopUp();
  StepSeconds(0.5);
  wires->Get<WiresPopup>()->PopDown();
  StepSeconds(0.25);
  // At 4 units a second the wires have come from 4 down to 2 and gone back up to 3. Turning back
  // thus starts from where they are, not from an end of the slide.
  EXPECT_NEAR(wires->Position().y, 3, 0.1);
  StepSeconds(1);
  EXPECT_EQ(wires->Position().y, 4);
}

TEST_F(EffectsTest, AFieldDissolvesOnlyWhatHasItsTag) {
  const auto experiment = SpawnExperiment();
  const auto apple = experiment->Find("Apple");
  StepSeconds(0.5);
  EXPECT_NEAR(apple->Get<MeshRenderer>()->GetMaterial()->GetFloat("_DissolvePower"), 0.27, 0.03);
  // The shared material has no such value, so the field works on a material of the apple's own.
  // Otherwise the table, painted with the same one, would dissolve too.
  EXPECT_EQ(material.Find("_DissolvePower"), nullptr);

  // Now 1.1 s have passed, more than the 0.96 s of the dissolving: the field has removed itself
  // and the apple can no longer be hit.
  StepSeconds(0.6);
  EXPECT_FALSE(experiment->Find("Field"));
  EXPECT_FALSE(apple->Get<engine::Collider>()->IsEnabled());
  EXPECT_TRUE(experiment->Find("Table")->Get<engine::Collider>()->IsEnabled());
}

TEST_F(EffectsTest, AFieldFinishesQuietlyWhenItsPreyIsGone) {
  const auto experiment = SpawnExperiment();
  StepSeconds(0.2);
  // The prey goes in two stages, first the renderer being dissolved and then the whole node. The
  // waits add up to 1.1 s, so the field must still reach its end and remove itself.
  experiment->Find("Apple")->Get<MeshRenderer>()->DestroyComponent();
  StepSeconds(0.2);
  experiment->Find("Apple")->Destroy();
  StepSeconds(0.7);
  EXPECT_FALSE(experiment->Find("Field"));
}

TEST_F(EffectsTest, AWarmStoneBurstsAndItsShardsGoOut) {
  // Equal least and greatest times leave no spread in when the shards go out, so fixed waits can
  // be used.
  const auto stone = SpawnClickedStone(R"("warm": true, "explode": true, "explosionForce": 100,
                                          "bliss": true, "minDisTime": 1, "maxDisTime": 1)");
  const auto left = stone->Find("Left");
  // Counted from the click, the stone is whole and glowing at 1.4 s, has burst by 2 s, and its
  // shards are hidden by 2.7 s.
  StepSeconds(1.4);
  EXPECT_TRUE(IsShown(stone));
  EXPECT_GT(stone->Get<MeshRenderer>()->GetMaterial()->GetColor("_Emissive").r, 0.9);

  StepSeconds(0.6);
  EXPECT_FALSE(IsShown(stone));
  EXPECT_TRUE(left->IsActive() && IsShown(left));
  // The shard began at x = -1, so the burst has pushed it outwards.
  EXPECT_LT(left->Position().x, -1.5);

  StepSeconds(0.7);
  EXPECT_FALSE(IsShown(left));
  // A kinematic body is no longer moved by forces, so the hidden shard stays where it went out.
  EXPECT_TRUE(left->Get<engine::Body>()->IsKinematic());
}

TEST_F(EffectsTest, ShardsFlyToTheirTargetOneByOne) {
  const auto stone =
      SpawnClickedStone(R"("reachTarget": true, "targetT": {"$ref": "Target"}, "waitTime": 2)");
  // At 1.5 s the left shard has arrived and is hidden, while the right one has not moved at all
  // from x = 1. By 3.5 s the right one has had its turn too.
  StepSeconds(1.5);
  EXPECT_FALSE(IsShown(stone->Find("Left")));
  EXPECT_THAT(stone->Find("Left")->Position(), IsNear(Vector3(0, 3, 0), 0.1f));
  EXPECT_EQ(stone->Find("Right")->Position(), Vector3(1, 0, 0));
  StepSeconds(2);
  EXPECT_FALSE(IsShown(stone->Find("Right")));
}

TEST_F(EffectsTest, ShowingByTagLeavesWhatWasHiddenAtStart) {
  const auto room =
      Spawn(R"({"components": [{"$type": "ShowHideByTag", "tag": "Lamp"}], "children": [
    {"name": "Lit", "tag": "Lamp", "components": [{"$type": "MeshRenderer"}]},
    {"name": "Broken", "tag": "Lamp", "components": [{"$type": "MeshRenderer"}]},
    {"name": "Wall", "components": [{"$type": "MeshRenderer"}]}]})");
  // This comes before the first step, so the component finds the renderer already disabled when it
  // starts. That is what must keep Show from turning it on.
  room->Find("Broken")->Get<MeshRenderer>()->SetEnabled(false);
  Step();
  room->Get<ShowHideByTag>()->Hide();
  EXPECT_FALSE(IsShown(room->Find("Lit")));
  EXPECT_TRUE(IsShown(room->Find("Wall")));
  room->Get<ShowHideByTag>()->Show();
  EXPECT_TRUE(IsShown(room->Find("Lit")));
  EXPECT_FALSE(IsShown(room->Find("Broken")));
}

TEST_F(EffectsTest, ARestoredMaskIsThatOfTheMainCamera) {
  Spawn(R"({"tag": "MainCamera", "components": [{"$type": "Camera", "cullingMask": 5}]})");
  const auto lens =
      Spawn(R"({"components": [{"$type": "Camera"}, {"$type": "CameraDepthTextureMode"},
    {"$type": "SetCameraMask", "camera": {"$ref": "."}, "layerMask": 2}]})");
  const auto camera = lens->Get<engine::Camera>();
  EXPECT_TRUE(camera->HasDepthTexture()) << "as there are no settings";
  lens->Get<SetCameraMask>()->SetMask();
  EXPECT_EQ(camera->CullingMask(), 2);
  // Only the main camera was given a mask of 5, so finding it on the lens shows where the restored
  // value comes from.
  lens->Get<SetCameraMask>()->RestoreMask();
  EXPECT_EQ(camera->CullingMask(), 5);
}

TEST_F(EffectsTest, ARopeRestsUntilItsJointDragsIt) {
  const auto rope = Spawn(R"({"components": [{"$type": "Rope", "jointFirst": {"$ref": "Joint"},
    "stiffness": 0.1, "ropeSections": [{"$ref": "Top"}, {"$ref": "End"}]}], "children": [
    {"name": "Joint"}, {"name": "Top", "components": [{"$type": "RopeSection"}]},
    {"name": "End", "position": [0, -2, 0], "components": [{"$type": "RopeSection"}]}]})");
  const auto joint = rope->Find("Joint"), end = rope->Find("End");
  // The sections keep the distance at which they were spawned, so with the joint at rest nothing
  // should sag or drift in ten frames.
  Step(10);
  EXPECT_EQ(end->Position(), Vector3(0, -2, 0));

  // A jump of 9 units is far more than the rope's length of 2. Even so, one step must put the top
  // on the joint and bring the end back to 2 units from it, despite the low stiffness.
  joint->SetPosition({9, 0, 0});
  Step();
  EXPECT_EQ(rope->Find("Top")->Position(), joint->Position());
  EXPECT_NEAR(glm::distance(end->Position(), joint->Position()), 2, 1e-4);

  joint->SetPosition({});
  // The end needs time to swing out before it hangs straight below the joint again, hence the
  // wider tolerance.
  StepSeconds(3);
  EXPECT_THAT(end->Position(), IsNear(Vector3(0, -2, 0), 0.01f));
}

}  // namespace
}  // namespace world
