/*
 * Builds small physics scenes in the test's world: Place makes a node with one component, and the
 * other makers set that component's size and shape. GroundBelow then reads heights back by casting
 * a ray.
 */
#pragma once

#include "engine/models/mesh.h"
#include "engine/physics/body.h"
#include "engine/physics/capsule_mover.h"
#include "engine/physics/queries.h"
#include "tests/support/hills.h"
#include "tests/support/world_test.h"

namespace tests {

/// A world with short ways to put colliders in it.
class PhysicsTest : public WorldTest {
 protected:
  template <class T>
  static engine::Ref<T> Place(std::string name, engine::Vector3 position,
                              engine::Ref<engine::Node> parent = {}) {
    const auto node = engine::Node::Create(std::move(name), parent);
    node->SetPosition(position);
    return node->Add<T>();
  }

  static engine::Ref<engine::BoxCollider> Box(std::string name, engine::Vector3 center,
                                              engine::Vector3 size) {
    const auto box = Place<engine::BoxCollider>(std::move(name), center);
    box->SetSize(size);
    return box;
  }

  /// Its top is at height 0.
  static engine::Ref<engine::BoxCollider> Floor(float size = 100) {
    return Box("Floor", {0, -0.5f, 0}, {size, 1, size});
  }

  // Call it once per test: the collider gets a bare pointer to the mesh that `hills` owns, and a
  // second call would replace that mesh.
  engine::Ref<engine::MeshCollider> Terrain(int size) {
    hills = std::make_unique<engine::Mesh>(Hills(size));
    const auto terrain = Place<engine::MeshCollider>("Terrain", {});
    terrain->SetMesh(hills.get());
    return terrain;
  }

  static engine::Ref<engine::CapsuleMover> Person(engine::Vector3 feet) {
    const auto mover = Place<engine::CapsuleMover>("Person", feet);
    mover->SetRadius(0.3f);
    mover->SetHeight(1.8f);
    // The centre is half the height of 1.8 above the node, so the node's position is where the
    // feet are.
    mover->SetCenter({0, 0.9f, 0});
    return mover;
  }

  /// The height of the first scenery below `point`.
  static float GroundBelow(engine::Vector3 point) {
    const engine::QueryFilter scenery{.accepts = &engine::Collider::IsScenery};
    // The ray starts 10 above the point and is 30 long, so for a point at height 0 it covers
    // heights from 10 down to -20. Some scenery must lie in that span.
    return engine::CastRay({point + engine::kUp * 10.0f, -engine::kUp}, 30, scenery)
        .value()
        .point.y;
  }

  std::unique_ptr<engine::Mesh> hills;
};

}  // namespace tests
