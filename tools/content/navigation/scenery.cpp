/*
 * Gathers the colliders that count as scenery and turns each into world-space triangles. Every
 * shape has a TrianglesOf overload that works around the collider's centre, and PieceOf then
 * rotates and moves the result into place. Boxes and round shapes both become prisms, while meshes
 * keep their own triangles.
 */
#include "tools/content/navigation/scenery.h"

#include "engine/models/mesh.h"
#include "engine/physics/collider.h"

namespace content {
namespace {

using engine::Vector3;
using Triangles = std::vector<SceneryPiece::Triangle>;

/// A closed, upright prism over a convex `outline`.
Triangles Prism(const std::vector<Vector3>& outline, float halfHeight) {
  // Each edge of the outline adds one triangle to the top, one to the bottom and two to the side,
  // so a box gets 16. The outline must not be empty.
  const Vector3 up = engine::kUp * halfHeight;
  Triangles triangles;
  // Starting from the last corner closes the ring.
  Vector3 last = outline.back();
  for (const Vector3& next : outline) {
    triangles.push_back({up, last + up, next + up});
    triangles.push_back({-up, next - up, last - up});
    triangles.push_back({last - up, next - up, next + up});
    triangles.push_back({last - up, next + up, last + up});
    last = next;
  }
  return triangles;
}

Triangles TrianglesOf(const engine::BoxShape& box) {
  const Vector3 half = box.halfSize;
  return Prism(
      {{half.x, 0, half.z}, {half.x, 0, -half.z}, {-half.x, 0, -half.z}, {-half.x, 0, half.z}},
      half.y);
}

Triangles TrianglesOf(const engine::RoundShape& round) {
  constexpr int kSides = 12;
  std::vector<Vector3> outline;
  for (int side = 0; side < kSides; ++side) {
    outline.push_back(engine::Euler(0, 360.0f * side / kSides, 0) * engine::kForward *
                      round.radius);
  }
  // The round ends become flat: a half spine of 0.5 and a radius of 0.3 give a prism reaching 0.8
  // up and down.
  return Prism(outline, round.halfSpine + round.radius);
}

Triangles TrianglesOf(const engine::MeshShape& shape) {
  if (!shape.mesh) return {};
  const engine::Geometry& geometry = shape.mesh->GetGeometry();
  const engine::Geometry::Indices indices = geometry.AllIndices();
  // Indices that do not fill a triangle are dropped, so 7 of them make 2 triangles. Index 4 is
  // corner 1 of triangle 1.
  Triangles triangles(indices.size() / 3);
  for (std::size_t index = 0; index < 3 * triangles.size(); ++index) {
    // The scale is applied here because PieceOf only rotates and moves.
    triangles[index / 3][index % 3] = geometry.positions[indices[index]] * shape.scale;
  }
  return triangles;
}

SceneryPiece PieceOf(const engine::Collider& collider) {
  const engine::ColliderShape shape = collider.Shape();
  // visit picks the overload by shape, so a new kind of shape needs its own TrianglesOf. Only
  // meshes may be hollow or open, so only they are not filled.
  SceneryPiece piece{std::visit([](const auto& each) { return TrianglesOf(each); }, shape),
                     collider.WorldBounds(), !std::holds_alternative<engine::MeshShape>(shape)};
  const Vector3 center = collider.WorldCenter();
  const engine::Quaternion rotation = collider.GetNode().Rotation();
  for (SceneryPiece::Triangle& triangle : piece.triangles) {
    for (Vector3& corner : triangle) corner = center + rotation * corner;
  }
  return piece;
}

}  // namespace

std::vector<SceneryPiece> CollectScenery(const engine::Node& root, engine::LayerMask layers) {
  std::vector<SceneryPiece> pieces;
  for (const auto& collider : root.GetAllInChildren<engine::Collider>()) {
    if (!collider->IsEnabled() || !collider->IsScenery()) continue;
    if (layers & engine::MaskOf(collider->GetNode().Layer())) pieces.push_back(PieceOf(*collider));
  }
  return pieces;
}

}  // namespace content
