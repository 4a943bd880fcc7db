#pragma once

#include <map>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet.h"

namespace engine::detail {

/// Makes Bullet's shapes. Colliders that use the same mesh share its search tree.
class ShapeFactory {
 public:
  /// None for a mesh without triangles.
  std::shared_ptr<btCollisionShape> Build(const ColliderShape& shape, bool mustBeConvex);

 private:
  struct TriangleTree;

  std::shared_ptr<btCollisionShape> BuildTriangles(const MeshShape& shape);

  /// By mesh and version.
  std::map<std::pair<Identity, int>, std::weak_ptr<TriangleTree>> trees;
};

}  // namespace engine::detail
