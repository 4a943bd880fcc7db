#include "engine/render/pipeline/static_batcher.h"

#include "engine/render/hash.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/materials/material.h"

namespace engine {
namespace {

/// Larger cells save draw calls, but take longer to merge again, and are drawn in a worse order.
constexpr float kStaticCellSize = 40, kLooseCellSize = 20;
/// What is wider, such as the ground, is best drawn after all that stands on it.
constexpr float kWidestMember = 20;
/// A mesh that stands about more often than this is left to instancing, which takes no memory.
constexpr int kMostLooseCopies = 12;

bool CanMerge(const MeshDraw& draw) {
  const Vector3 size = draw.bounds.Size();
  return !draw.isMoving && draw.lightMap < 0 && draw.material->GetBlend() == Blend::Opaque &&
         std::max(size.x, size.z) < kWidestMember;
}

/// Loose things keep apart from static ones, so that their coming and going costs little.
std::size_t GroupOf(const MeshDraw& draw) {
  const Vector3 cell = draw.bounds.Center() / (draw.isStatic ? kStaticCellSize : kLooseCellSize);
  return HashOf(FloorToInt(cell.x), FloorToInt(cell.z), draw.material->Fingerprint(),
                draw.castsShadows, draw.isStatic);
}

/// One part of a member's mesh at its detail level, with only the vertices that it uses.
Geometry PartOf(const MeshDraw& member) {
  const Geometry& whole = member.mesh->GetGeometry();
  const DetailLevels& details = member.mesh->Details();
  const Geometry::Indices& wanted = details.IndicesOf(whole, member.part, member.level);
  const std::size_t own = whole.positions.size();
  constexpr std::uint32_t kNotTaken = ~0u;
  std::vector<std::uint32_t> taken(own + details.vertices.positions.size(), kNotTaken);
  Geometry result;
  Geometry::Indices& indices = result.parts.emplace_back();
  for (const std::uint32_t index : wanted) {
    if (taken[index] == kNotTaken) {
      taken[index] = result.positions.size();
      const Geometry& source = index < own ? whole : details.vertices;
      const std::size_t at = index < own ? index : index - own;
      result.positions.push_back(source.positions[at]);
      result.normals.push_back(source.normals[at]);
      result.colors.push_back(source.colors[at]);
      result.uvs.push_back(source.uvs[at]);
    }
    indices.push_back(taken[index]);
  }
  return result;
}

}  // namespace

/// Groups by sorting rather than by maps, which leaves nothing to allocate once there is room.
void StaticBatcher::Merge(const std::vector<MeshDraw>& draws, std::vector<MeshDraw>& merged) {
  looseMeshes.clear();
  for (const MeshDraw& draw : draws) {
    if (!draw.isStatic && draw.part == 0 && !draw.isLeftOut) looseMeshes.push_back(draw.mesh);
  }
  std::ranges::sort(looseMeshes);
  const bool hasProbes = !Environment::Current().probes.empty();  // They light each by itself.
  const auto isWorthMerging = [&](const MeshDraw& draw) {
    if (draw.isStatic) return true;
    if (hasProbes) return false;
    return std::ranges::equal_range(looseMeshes, draw.mesh).size() <= kMostLooseCopies;
  };

  merged.clear();
  members.clear();
  for (std::size_t index = 0; index < draws.size(); ++index) {
    const MeshDraw& draw = draws[index];
    if (draw.isLeftOut) continue;
    if (CanMerge(draw) && isWorthMerging(draw)) {
      members.push_back({GroupOf(draw), index});
    } else {
      merged.push_back(draw);
    }
  }
  std::ranges::sort(members, [](const Member& a, const Member& b) {
    return a.group != b.group ? a.group < b.group : a.index < b.index;
  });
  firsts.clear();
  for (std::size_t at = 0; at < members.size(); ++at) {
    if (at == 0 || members[at].group != members[at - 1].group) {
      firsts.emplace_back(members[at].index, at);
    }
  }
  std::ranges::sort(firsts);  // In the order of their first members.
  for (const auto& [first, start] : firsts) {
    group.clear();
    for (std::size_t at = start; at < members.size() && members[at].group == members[start].group;
         ++at) {
      group.push_back(&draws[members[at].index]);
    }
    merged.push_back(group.size() == 1 ? *group.front() : Merged(group));
  }
}

MeshDraw StaticBatcher::Merged(const std::vector<const MeshDraw*>& members) {
  std::size_t shape = 0;
  for (const MeshDraw* member : members) shape += HashOf(member->shape, member->level);

  Batch& batch = batches[shape];
  batch.isUsed = true;
  if (!batch.mesh) {
    Geometry geometry;
    for (const MeshDraw* member : members) geometry.Append(PartOf(*member), member->matrix);
    batch.mesh = std::make_unique<Mesh>(std::move(geometry));
    batch.mesh->SetDetails({});  // Its members come at their own levels already.
  }
  return {.mesh = batch.mesh.get(),
          .material = members.front()->material,
          .bounds = batch.mesh->GetBounds(),
          .shape = shape,
          .castsShadows = members.front()->castsShadows};
}

void StaticBatcher::ForgetUnused() {
  std::erase_if(batches, [](const auto& entry) { return !entry.second.isUsed; });
  for (auto& [shape, batch] : batches) batch.isUsed = false;
}

}  // namespace engine
