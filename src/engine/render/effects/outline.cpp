/*
 * Supplies closed hulls of the meshes below a node for drawing its outline. `Hulls` picks the
 * renderers that count, and `HullOf` welds each mesh once and keeps the result by the mesh's
 * identity until its version changes.
 */
#include "engine/render/effects/outline.h"

#include "engine/base/fields/fields.h"
#include "engine/models/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline/draw_list.h"

namespace engine {
namespace {

/// The triangles in one part, with one vertex and one normal for each corner where faces meet.
Geometry Welded(const Geometry& geometry) {
  // Positions are compared after rounding to a thousandth of a unit. Coordinates 0.0008 and 0.0012
  // both round to step 1 and merge, while 0.0014 and 0.0016 become steps 1 and 2 and stay apart.
  constexpr float kStepsToAUnit = 1000;
  Geometry welded;
  Geometry::Indices& indices = welded.parts.emplace_back();
  std::map<std::array<int, 3>, std::uint32_t> corners;
  for (const std::uint32_t index : geometry.AllIndices()) {
    const Vector3 steps = geometry.positions[index] * kStepsToAUnit;
    // The size is the index that a new corner is about to get. For a known corner `try_emplace`
    // leaves the stored index alone, and the first position found stands for all that merge with
    // it.
    const auto [corner, isNew] = corners.try_emplace(
        {RoundToInt(steps.x), RoundToInt(steps.y), RoundToInt(steps.z)}, welded.positions.size());
    if (isNew) welded.positions.push_back(geometry.positions[index]);
    indices.push_back(corner->second);
  }
  return welded;
}

}  // namespace

ENGINE_REGISTER(Outline);

void Outline::Describe(Fields<Outline>& fields) {
  fields.Optional("color", &Outline::color);
  fields.Optional("width", &Outline::width);
}

Outline::Outline() = default;
Outline::~Outline() = default;

// Frees the welded meshes; they are built again when next asked for.
void Outline::OnDisable() {
  Rostered::OnDisable();
  hulls.clear();
}

std::vector<MeshDraw> Outline::Hulls(LayerMask layers) {
  std::vector<MeshDraw> draws;
  for (const auto& renderer : GetNode().GetAllInChildren<MeshRenderer>()) {
    const Node& node = renderer->GetNode();
    if (!renderer->IsEnabled() || !renderer->GetMesh() || !(layers & MaskOf(node.Layer())))
      continue;
    // The draw refers to a mesh that this outline owns. Adding more hulls does not move it, but
    // disabling the outline or rebuilding that hull ends it, so draws must not be kept for later.
    draws.push_back({.mesh = &HullOf(*renderer->GetMesh()), .matrix = node.LocalToWorld()});
  }
  return draws;
}

const Mesh& Outline::HullOf(const Mesh& mesh) {
  Hull& hull = hulls[mesh.GetIdentity()];
  // Welding walks over every index, so it is repeated only after the source mesh has changed.
  if (hull.version != mesh.Version()) {
    hull = {std::make_unique<Mesh>(Welded(mesh.GetGeometry())), mesh.Version()};
    hull.mesh->SetDetails({});  // An outline keeps every corner, near or far.
  }
  return *hull.mesh;
}

}  // namespace engine
