/*
 * Turns a rendered mesh into a set of springs and redraws it from them at each physics step. Setup
 * keeps the renderer's mesh as the rest shape, shows a copy of it and ties each bit of debris to a
 * random vertex. A step runs from rest points to springs, from springs to the copy's vertices, and
 * from those to the debris. Springs live in world space and shown vertices in the node's space, so
 * moving the node leaves the springs behind.
 */
#include "game/puzzles/garbage_sort/garbage_mesh.h"

#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/models/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace puzzles {

using engine::Vector3;

namespace {

constexpr float kFollowShare = 0.8f;  ///< Of `intensity`, the share of the way to the springs.
constexpr float kDebrisSpeed = 10;    ///< Debris closes this share of its gap in a second.
constexpr int kFullTurn = 360;

}  // namespace

ENGINE_REGISTER(GarbageMesh);

void GarbageMesh::Describe(engine::Fields<GarbageMesh>& fields) {
  fields.Optional("intensity", &GarbageMesh::intensity);
  fields.Optional("vertexesMass", &GarbageMesh::vertexesMass);
  fields.Optional("force", &GarbageMesh::force);
  fields.Optional("garbagesMaxCount", &GarbageMesh::garbagesMaxCount);
  fields.Optional("garbages", &GarbageMesh::garbages);
}

GarbageMesh::~GarbageMesh() = default;

// Adds the gap to the speed, damps the sum and moves by it. From rest with a gap of 1, the first
// step covers 0.75; the second adds 0.25 to that speed, damps it to 0.75 again and lands at 1.5,
// past the target, which is the wobble.
void GarbageMesh::JellyVertex::Snake(Vector3 target) {
  Force = target - Position;
  Velocity = (Velocity + Force) * kDamping;
  Position += Velocity;
  if (glm::length(Force * 2.0f + Velocity) < kSettled) Position = target;
}

void GarbageMesh::GarbagesVertex::Move(Vector3 target) const {
  if (!transform) return;
  // The clamp keeps the debris from overshooting if the product goes above 1.
  const float share = engine::Clamp01(engine::kFixedStep * kDebrisSpeed);
  transform->SetLocalPosition(engine::Lerp(transform->LocalPosition(), target, share));
}

void GarbageMesh::Start() { GenerateJellyMesh(); }

void GarbageMesh::GenerateJellyMesh() {
  meshRenderer = GetNode().Get<engine::MeshRenderer>();
  if (!meshRenderer || !meshRenderer->GetMesh()) return;
  originMesh = meshRenderer->GetMesh();
  // The steps write to this copy alone; the rest shape must stay as it was, since every step
  // measures from it.
  cloneMesh = std::make_unique<engine::Mesh>(originMesh->GetGeometry());
  meshRenderer->SetMesh(cloneMesh.get());

  const engine::Node& node = GetNode();
  const std::vector<Vector3>& rest = originMesh->GetGeometry().positions;
  jellyVertices.clear();
  for (int index = 0; index < static_cast<int>(rest.size()); ++index) {
    jellyVertices.emplace_back(index, node.ToWorld(rest[index]));
  }
  vertices = rest;

  // Counted before the copies are appended to the same list, so that the draws pick among the
  // authored bits only.
  const int authored = static_cast<int>(garbages.size());
  if (authored > 0) {
    const Vector3 half = meshRenderer->WorldBounds().Size() * 0.5f;
    for (int copy = 0; copy < garbagesMaxCount; ++copy) {
      const engine::Ref<engine::Node> original = garbages[engine::RandomRange(0, authored)];
      if (!original) continue;
      const engine::Ref<engine::Node> debris = original->Instantiate(original->Parent());
      debris->SetLocalPosition({engine::RandomRange(-half.x, half.x),
                                engine::RandomRange(-half.y, half.y),
                                engine::RandomRange(-half.z, half.z)});
      garbages.push_back(debris);
    }
  }

  garbagesVertices.clear();
  if (jellyVertices.empty()) return;
  for (const engine::Ref<engine::Node>& debris : garbages) {
    if (!debris) continue;
    const int vertex = engine::RandomRange(0, static_cast<int>(jellyVertices.size()));
    garbagesVertices.push_back({.IDVertex = jellyVertices[vertex].ID, .transform = debris});
    debris->SetRotation(engine::Euler(static_cast<float>(engine::RandomRange(0, kFullTurn)),
                                      static_cast<float>(engine::RandomRange(0, kFullTurn)),
                                      static_cast<float>(engine::RandomRange(0, kFullTurn))));
  }
}

void GarbageMesh::FixedStep() {
  if (!cloneMesh || !originMesh) return;
  const engine::Node& node = GetNode();
  const engine::Geometry& origin = originMesh->GetGeometry();
  // Starts over from rest, so that the blend below does not pile up from one step to the next.
  vertices = origin.positions;
  const Vector3 center = node.Position();
  const float count = static_cast<float>(jellyVertices.size());
  // The weight is shared out: with a mass of 1 and 100 vertices, each target drops by 0.1 units.
  const Vector3 sag = Vector3(0, -kGravity, 0) * vertexesMass / count;
  const float follow = engine::Clamp01(intensity * kFollowShare);

  for (JellyVertex& spring : jellyVertices) {
    const Vector3 rest = node.ToWorld(vertices[spring.ID]);
    const Vector3 direction = engine::Normalized(rest - center);
    spring.Snake(rest + direction * force + sag);
    const Vector3 shown = node.ToLocal(spring.Position);
    vertices[spring.ID] = engine::Lerp(vertices[spring.ID], shown, follow);
  }

  engine::Geometry shape = origin;
  shape.positions = vertices;
  cloneMesh->SetGeometry(std::move(shape));
  for (const GarbagesVertex& binding : garbagesVertices) binding.Move(vertices[binding.IDVertex]);
}

}  // namespace puzzles
