#include "tools/content/ground/lawn.h"

namespace content {
namespace {

using engine::Geometry;
using engine::Vector3;

/// By how much green has to outweigh red and blue.
constexpr float kLeastGreen = 0.04f;

/// Above zero on a lawn.
float Greenness(engine::Color color) {
  // The bed of a pond is greenish too, but with nearly as much blue.
  constexpr float kBlueWeight = 1.25f;
  return color.g - std::max(color.r, color.b * kBlueWeight) - kLeastGreen;
}

/// The outline of a triangle's green part: none, three or four corners.
std::vector<Vector3> GreenPart(const Geometry& ground, std::span<const std::uint32_t> corners) {
  std::vector<Vector3> outline;
  for (std::size_t side = 0; side < corners.size(); ++side) {
    const std::uint32_t from = corners[side], to = corners[(side + 1) % corners.size()];
    const float here = Greenness(ground.colors[from]), there = Greenness(ground.colors[to]);
    if (here > 0) outline.push_back(ground.positions[from]);
    if ((here > 0) == (there > 0)) continue;
    const float edge = engine::InverseLerp(here, there, 0);
    outline.push_back(engine::Lerp(ground.positions[from], ground.positions[to], edge));
  }
  return outline;
}

}  // namespace

Geometry LawnOf(const Geometry& ground) {
  Geometry lawn{.parts = {{}}};
  const Geometry::Indices indices = ground.AllIndices();
  for (std::size_t first = 0; first < indices.size(); first += 3) {
    const std::vector<Vector3> outline = GreenPart(ground, std::span(indices).subspan(first, 3));
    const std::uint32_t start = lawn.positions.size();
    lawn.positions.insert(lawn.positions.end(), outline.begin(), outline.end());
    for (std::uint32_t corner = 2; corner < outline.size(); ++corner) {
      lawn.parts[0].insert(lawn.parts[0].end(), {start, start + corner - 1, start + corner});
    }
  }
  return lawn;
}

}  // namespace content
