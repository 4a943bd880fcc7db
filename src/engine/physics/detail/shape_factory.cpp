/*
 * Turns a collider's shape description into a Bullet shape. Boxes, spheres, capsules and hulls are
 * built anew on each call, while triangle meshes go through a map of search trees keyed by mesh
 * and version. The map holds only weak pointers and the returned shapes hold the strong ones, so a
 * tree lives as long as some shape uses it.
 */
#include "engine/physics/detail/shape_factory.h"

#include "engine/models/mesh.h"

namespace engine::detail {
namespace {

/// Bullet divides by a scale, so that a flattened node keeps a trace of thickness.
btVector3 NonZero(Vector3 scale) {
  // Works on each axis alone and leaves larger negative scales as they are: (2, 0, -3) becomes (2,
  // 0.0001, -3).
  constexpr float kLeast = 1e-4f;
  return ToBullet(
      glm::mix(scale, Vector3(kLeast), glm::lessThan(glm::abs(scale), Vector3(kLeast))));
}

std::shared_ptr<btCollisionShape> BuildBox(const BoxShape& shape) {
  auto box = std::make_shared<btBoxShape>(ToBullet(shape.halfSize));
  box->setMargin(0);
  return box;
}

std::shared_ptr<btCollisionShape> BuildRound(const RoundShape& shape) {
  if (shape.halfSpine == 0) return std::make_shared<btSphereShape>(shape.radius);
  // Bullet wants the length between the centres of the round ends: a radius of 0.3 and a half
  // spine of 0.6 give 1.2 here, and 1.8 from tip to tip.
  return std::make_shared<btCapsuleShape>(shape.radius, 2 * shape.halfSpine);
}

std::shared_ptr<btCollisionShape> BuildHull(const MeshShape& shape) {
  auto hull = std::make_shared<btConvexHullShape>();
  hull->setMargin(0);
  for (const Vector3& position : shape.mesh->GetGeometry().positions) {
    // The scale goes into the points themselves. `false` puts off the bounds, which are worked out
    // once after the last point.
    hull->addPoint(ToBullet(position * shape.scale), false);
  }
  hull->optimizeConvexHull();
  hull->recalcLocalAabb();
  return hull;
}

}  // namespace

struct ShapeFactory::TriangleTree {
  explicit TriangleTree(const Geometry& geometry) {
    for (const Vector3& position : geometry.positions) {
      // `false` keeps duplicate positions, so that the vertex numbers still match the mesh's
      // indices.
      triangles.findOrAddVertex(ToBullet(position), false);
    }
    const Geometry::Indices indices = geometry.AllIndices();
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
      triangles.addTriangleIndices(indices[first], indices[first + 1], indices[first + 2]);
    }
    shape.emplace(&triangles, true);
  }

  // The shape refers to these triangles without copying them, so they are declared first and
  // destroyed last.
  btTriangleMesh triangles;
  std::optional<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<btCollisionShape> ShapeFactory::Build(const ColliderShape& shape,
                                                      bool mustBeConvex) {
  if (const auto* box = std::get_if<BoxShape>(&shape)) return BuildBox(*box);
  if (const auto* round = std::get_if<RoundShape>(&shape)) return BuildRound(*round);
  const auto& meshShape = std::get<MeshShape>(shape);
  if (!meshShape.mesh || meshShape.mesh->GetGeometry().TriangleCount() == 0) return nullptr;
  return mustBeConvex ? BuildHull(meshShape) : BuildTriangles(meshShape);
}

std::shared_ptr<btCollisionShape> ShapeFactory::BuildTriangles(const MeshShape& shape) {
  const std::pair key(shape.mesh.GetIdentity(), shape.version);
  std::shared_ptr<TriangleTree> tree = trees[key].lock();
  if (!tree) {
    // This also erases the empty entry that the lookup above has just made; it is put back below.
    std::erase_if(trees, [](const auto& entry) { return entry.second.expired(); });
    tree = std::make_shared<TriangleTree>(shape.mesh->GetGeometry());
    trees[key] = tree;
  }
  // The result points at the inner shape but owns the whole tree, triangles included.
  if (shape.scale == Vector3(1)) return {tree, &*tree->shape};

  struct Scaled {
    Scaled(const std::shared_ptr<TriangleTree>& tree, Vector3 scale)
        : tree(tree), shape(&*tree->shape, NonZero(scale)) {}

    std::shared_ptr<TriangleTree> tree;
    btScaledBvhTriangleMeshShape shape;
  };
  const auto scaled = std::make_shared<Scaled>(tree, shape.scale);
  return {scaled, &scaled->shape};
}

}  // namespace engine::detail
