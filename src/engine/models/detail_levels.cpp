#include "engine/models/detail_levels.h"

#include <algorithm>
#include <array>
#include <utility>

#include <meshoptimizer.h>

namespace engine {
namespace {

/// Parts with fewer triangles cost too little to be worth coarser copies.
constexpr std::size_t kFewestTriangles = 150;
/// A level keeps about this share of the part's triangles, and strays at most this share of the
/// mesh's size from it.
struct Target {
  float share;
  float mostError;
};
constexpr std::array<Target, DetailLevels::kMost> kTargets = {{{0.5f, 0.03f}, {0.25f, 0.08f}}};
/// Colours of the same hue are told apart no more finely than this, in each channel.
constexpr float kHueSteps = 12;
/// A level that keeps more of the triangles of the one before it is not worth its memory.
constexpr float kMostKept = 0.8f;

/// The triangles of one part with a vertex for each position and hue. Flat faces have vertices of
/// their own, which would make every edge a border; where the hue changes, it is one, so that bands
/// of colour keep their edges.
class Welded {
 public:
  Welded(const Geometry& geometry, const Geometry::Indices& indices) : geometry(geometry) {
    // Baked occlusion darkens a colour without changing its hue, which is all that counts here.
    std::vector<glm::u8vec4> hues;
    for (const Color& color : geometry.colors) {
      const Vector3 shade(color.r, color.g, color.b);
      const float brightest = std::max({shade.x, shade.y, shade.z, 1e-3f});
      hues.emplace_back(glm::round(Vector4(shade / brightest, color.a) * kHueSteps));
    }
    const std::array streams = {
        meshopt_Stream{geometry.positions.data(), sizeof(Vector3), sizeof(Vector3)},
        meshopt_Stream{hues.data(), sizeof(glm::u8vec4), sizeof(glm::u8vec4)}};
    std::vector<std::uint32_t> remap(geometry.positions.size());
    points.resize(meshopt_generateVertexRemapMulti(remap.data(), indices.data(), indices.size(),
                                                   geometry.positions.size(), streams.data(),
                                                   streams.size()));
    for (const std::uint32_t index : indices) {
      points[remap[index]] = geometry.positions[index];
      this->indices.push_back(remap[index]);
      corners.emplace_back(remap[index], index);
    }
    std::ranges::sort(corners);
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  }

  const Geometry::Indices& Indices() const { return indices; }
  const std::vector<Vector3>& Points() const { return points; }

  /// Of the mesh's vertices at `point`, and so of its hue, the one whose normal lies nearest to
  /// `normal`, and the cosine between the two.
  std::pair<std::uint32_t, float> Likest(std::uint32_t point, Vector3 normal) const {
    auto at = std::ranges::lower_bound(corners, std::pair(point, 0u));
    std::pair<std::uint32_t, float> best(at->second, -2);
    for (; at != corners.end() && at->first == point; ++at) {
      const float fit = glm::dot(geometry.normals[at->second], normal);
      if (fit > best.second) best = {at->second, fit};
    }
    return best;
  }

  /// The direction that a triangle of welded indices faces, and twice its area.
  Vector3 FacingOf(const std::uint32_t* triangle) const {
    const Vector3 a = points[triangle[0]];
    return glm::cross(points[triangle[1]] - a, points[triangle[2]] - a);
  }

  /// Whether a triangle has turned round, so that it faces away from the faces at its corners.
  bool HasTurned(const Geometry::Indices& simpler) const {
    for (std::size_t first = 0; first + 2 < simpler.size(); first += 3) {
      const Vector3 facing = FacingOf(&simpler[first]);
      float fit = 0;
      for (int corner = 0; corner < 3; ++corner)
        fit += Likest(simpler[first + corner], facing).second;
      if (fit < 0) return true;
    }
    return false;
  }

  /// Gives each triangle three vertices of its own, added to `vertices`, so that it is as flat as
  /// the mesh's faces.
  Geometry::Indices Unweld(const Geometry::Indices& simpler, Geometry& vertices) const {
    Geometry::Indices result;
    for (std::size_t first = 0; first + 2 < simpler.size(); first += 3) {
      const Vector3 facing = FacingOf(&simpler[first]);
      const float area = glm::length(facing);
      if (!(area > 0)) continue;
      const Vector3 normal = facing / area;
      for (int corner = 0; corner < 3; ++corner) {
        const std::uint32_t source = Likest(simpler[first + corner], normal).first;
        result.push_back(geometry.positions.size() + vertices.positions.size());
        vertices.positions.push_back(geometry.positions[source]);
        vertices.normals.push_back(normal);
        vertices.colors.push_back(geometry.colors[source]);
        vertices.uvs.push_back(geometry.uvs[source]);
      }
    }
    return result;
  }

 private:
  const Geometry& geometry;
  Geometry::Indices indices;
  std::vector<Vector3> points;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> corners;  ///< A point, and a vertex at it.
};

std::vector<DetailLevels::Level> LevelsOf(const Geometry& geometry, int part, float scale,
                                          DetailLevels::Edges edges, Geometry& vertices) {
  const bool keepsEdges = edges == DetailLevels::Edges::kKeep;
  const Geometry::Indices& indices = geometry.parts[part];
  if (indices.size() / 3 < kFewestTriangles) return {};
  const Welded welded(geometry, indices);
  const Geometry::Indices& shared = welded.Indices();
  const float* points = &welded.Points().front().x;
  const std::size_t pointCount = welded.Points().size();

  std::vector<DetailLevels::Level> levels;
  const std::size_t triangles = indices.size() / 3;
  std::size_t lastCount = indices.size();
  for (const auto& [share, mostError] : kTargets) {
    const std::size_t wanted = static_cast<std::size_t>(static_cast<float>(triangles) * share) * 3;
    Geometry::Indices simpler(indices.size());
    float error = 0;
    simpler.resize(meshopt_simplify(simpler.data(), shared.data(), shared.size(), points,
                                    pointCount, sizeof(Vector3), wanted, mostError,
                                    keepsEdges ? meshopt_SimplifyLockBorder : 0, &error));
    // Pieces made of boxes keep every corner, as moving one would turn a face on edge. Gathering
    // the corners that lie close together serves them better, and leaves out tiny pieces. It
    // moves edges too, though.
    if (simpler.size() > kMostKept * lastCount && !keepsEdges) {
      Geometry::Indices gathered(indices.size());
      float gatheredError = 0;
      gathered.resize(meshopt_simplifySloppy(gathered.data(), shared.data(), shared.size(), points,
                                             pointCount, sizeof(Vector3), wanted, mostError,
                                             &gatheredError));
      if (gathered.size() < simpler.size() && !welded.HasTurned(gathered)) {
        std::tie(simpler, error) = std::pair(gathered, gatheredError);
      }
    }
    if (simpler.size() > kMostKept * lastCount) continue;
    lastCount = simpler.size();
    levels.push_back({welded.Unweld(simpler, vertices), error * scale});
  }
  return levels;
}

}  // namespace

DetailLevels DetailLevels::Of(const Geometry& geometry, Edges edges) {
  DetailLevels result;
  if (geometry.positions.empty()) return result;
  const float scale = meshopt_simplifyScale(&geometry.positions.front().x,
                                            geometry.positions.size(), sizeof(Vector3));
  for (int part = 0; part < std::ssize(geometry.parts); ++part) {
    result.parts.push_back(LevelsOf(geometry, part, scale, edges, result.vertices));
  }
  while (!result.parts.empty() && result.parts.back().empty()) result.parts.pop_back();
  return result;
}

int DetailLevels::Pick(int part, float allowedError) const {
  if (part >= std::ssize(parts)) return 0;
  const std::vector<Level>& levels = parts[part];
  for (int level = std::ssize(levels); level > 0; --level) {
    if (levels[level - 1].error <= allowedError) return level;
  }
  return 0;
}

const Geometry::Indices& DetailLevels::IndicesOf(const Geometry& geometry, int part,
                                                 int level) const {
  return level == 0 ? geometry.parts[part] : parts[part][level - 1].indices;
}

float LargestScale(const Matrix& matrix) {
  const auto squared = [&](int column) {
    const Vector3 axis(matrix[column]);
    return glm::dot(axis, axis);
  };
  return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

}  // namespace engine
