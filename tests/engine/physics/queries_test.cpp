/*
 * Checks ray casts, sphere casts and overlaps against colliders, and then a body that moves under
 * physics. Queries must see a node's current position, scale and mesh at once, without a step in
 * between, while the body only moves as steps pass. Most expected distances come straight from the
 * box sizes and positions in the scene.
 */
#include "tests/support/physics_test.h"

namespace engine {
namespace {

using tests::IsNear;
using Casts = tests::PhysicsTest;

// Gives a miss a name too, so a failed comparison shows what was hit instead.
std::string NameOf(const std::optional<Hit>& hit) {
  return hit ? hit->collider->GetNode().Name() : "nothing";
}

TEST_F(Casts, FilterAndSkipWhatTheyStartIn) {
  Box("Around", {}, Vector3(2));
  Box("Ignored", {0, 0, 3}, Vector3(1))->GetNode().SetLayer(kIgnoreRaysLayer);
  Box("Trigger", {0, 0, 5}, Vector3(1))->SetTrigger(true);
  Place<SphereCollider>("Ball", {0, 0, 7});
  Box("Ground", {0, 0, 9}, Vector3(1))->GetNode().SetLayer(kGroundLayer);

  // Everything lies on one line, so each filter shows which collider it lets through first. With
  // no filter set, the ignored layer is passed over but triggers count. The distances are to the
  // near faces, such as 5 - 0.5 = 4.5.
  const std::tuple<QueryFilter, std::string, float> cases[] = {
      {{}, "Trigger", 4.5f},
      {{.layers = kAllLayers}, "Ignored", 2.5f},
      {{.skipTriggers = true}, "Ball", 6.5f},
      {{.layers = MaskOf(kGroundLayer)}, "Ground", 8.5f}};
  for (const auto& [filter, name, distance] : cases) {
    for (const float radius : {0.0f, 0.2f}) {
      const auto cast = [&, &filter = filter](float reach) {
        return radius > 0 ? CastSphere({}, radius, reach, filter) : CastRay({}, reach, filter);
      };
      const std::optional<Hit> hit = cast(INFINITY);
      ASSERT_EQ(NameOf(hit), name);
      // A sphere touches a radius earlier than a ray, while the contact point stays the same.
      EXPECT_NEAR(hit->distance, distance - radius, 1e-3);
      EXPECT_THAT(hit->point, IsNear(kForward * distance, 1e-3));
      EXPECT_THAT(hit->normal, IsNear(-kForward, 1e-3));
      EXPECT_FALSE(cast(distance - radius - 0.01f));
    }
  }
  // A ray without a direction, or one starting at NaN, hits nothing.
  EXPECT_FALSE(CastRay({{}, {}}, 100));
  EXPECT_FALSE(CastRay({Vector3(NAN)}, 100));
}

TEST_F(Casts, SeeChangesWithoutAStep) {
  const auto box = Box("Box", {0, 0, 5}, Vector3(1));
  EXPECT_EQ(NameOf(CastRay({}, 10)), "Box");
  box->GetNode().SetPosition({2, 0, 5});
  EXPECT_FALSE(CastRay({}, 10));
  box->GetNode().SetLocalScale({1, 1, 6});
  box->GetNode().SetRotation(Euler(0, 90, 0));
  // Turned by 90 degrees, the long side spans x from -1 to 5 and so crosses the ray again, with
  // its face at z = 4.5.
  EXPECT_NEAR(CastRay({}, 10).value().distance, 4.5f, 1e-3);
  EXPECT_THAT(OverlapSphere({0, 0, 4}, 0.6f), testing::ElementsAre(Ref<Collider>(box)));
  // Raised by 1, the sphere's centre is about 0.71 from the box's nearest edge, beyond its radius
  // of 0.6.
  EXPECT_THAT(OverlapSphere({0, 1, 4}, 0.6f), testing::IsEmpty());
  box->GetNode().SetLocalScale({});
  EXPECT_FALSE(CastRay({}, 10));
}

TEST_F(Casts, FindAMeshThatIsScaledRewrittenOrMadeATrigger) {
  const auto terrain = Terrain(16);
  const float height = tests::HillHeight(3, 2);
  EXPECT_NEAR(GroundBelow({3, 0, 2}), height, 1e-3);
  terrain->GetNode().SetLocalScale(Vector3(2));
  EXPECT_NEAR(GroundBelow({6, 0, 4}), 2 * height, 1e-3);

  Geometry flat = hills->GetGeometry();
  for (Vector3& position : flat.positions) position.y = 1;
  hills->SetGeometry(flat);
  // Setting the mesh again makes the collider take up the rewritten geometry.
  terrain->SetMesh(hills.get());
  // The flat mesh at 1 lies at 2 under the doubled scale, so the sphere travels 9 - 2 - 1.5 = 5.5.
  EXPECT_NEAR(CastSphere({{6, 9, 4}, -kUp}, 1.5f, 10).value().distance, 5.5f, 1e-3);
  terrain->SetTrigger(true);
  EXPECT_NEAR(CastRay({{6, 9, 4}, -kUp}, 10).value().distance, 7, 1e-2);
}

using Bodies = tests::PhysicsTest;

TEST_F(Bodies, AShardFliesLandsAndCanBeHeldAgain) {
  Terrain(32);
  const auto shard = Box("Shard", {0, 3, 0}, Vector3(0.3f));
  shard->SetCenter({0, 0.5f, 0});
  const auto body = shard->GetNode().Add<Body>();
  StepSeconds(0.2);
  // The body starts out kinematic, so it hangs in the air until that is switched off.
  EXPECT_EQ(shard->GetNode().Position(), Vector3(0, 3, 0));

  body->SetKinematic(false);
  body->AddForce(kRight * 200.0f);
  StepSeconds(0.5);
  // Half a second of free fall is about 1.25 units, while the push carries it sideways at a steady
  // 4 a second.
  EXPECT_THAT(shard->GetNode().Position(), IsNear(Vector3(2, 1.75f, 0), 0.15f));
  StepSeconds(4);
  // The collider sits half a unit off its node, so the resting height is measured from its own
  // centre: half the side, 0.15, above the ground.
  const Vector3 rest = shard->WorldCenter();
  EXPECT_NEAR(rest.y - GroundBelow(rest), 0.15f, 0.06f);

  body->SetKinematic(true);
  shard->GetNode().SetPosition({0, 9, 0});
  StepSeconds(0.2);
  EXPECT_EQ(shard->GetNode().Position(), Vector3(0, 9, 0));
}

}  // namespace
}  // namespace engine
