/*
 * Appends each quad as two triangles sharing a diagonal: after 4 vertices, the indices are 4 5 6,
 * 4 6 7.
 */
#include "engine/render/triangles.h"

namespace engine {

void Triangles::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace engine
