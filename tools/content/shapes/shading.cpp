/*
 * Turns the polygons of a surface into triangles with normals and colours. A `Shader` first sums
 * the facings around each point, then visits the faces, finds or makes a vertex for each corner,
 * and cuts the face into a fan. It refers to the surface and paint without owning them, so both
 * must outlive it, and it serves for a single `Run`, which moves the result out.
 */
#include "tools/content/shapes/shading.h"

namespace content {
namespace {

constexpr float kUsualJitter = 0.025f;

// Falls back to up where there is no direction, as when the facings around a point cancel out.
Vector3 Direction(Vector3 vector) {
  return glm::length(vector) > 0 ? glm::normalize(vector) : engine::kUp;
}

// Expects `t` from 0 to 1. With three stops, 0.75 gives place 1.5, halfway between the second and
// the third. At 1 the upper index is held to the last stop.
Color Gradient(const std::vector<Color>& stops, float t) {
  if (stops.empty()) return engine::kWhite;
  const float place = t * static_cast<float>(stops.size() - 1);
  const auto below = static_cast<std::size_t>(place);
  return engine::Lerp(stops[below], stops[std::min(below + 1, stops.size() - 1)], place - below);
}

class Shader {
 public:
  Shader(const Surface& surface, const Paint& paint)
      : surface(surface), paint(paint), bounds(surface.ComputeBounds()) {
    roundNormals.resize(surface.points.size());
    verticesOfPoint.resize(surface.points.size());
    for (const Surface::Face& face : surface.faces) {
      for (const int point : face.corners) roundNormals[point] += surface.Facing(face);
    }
  }

  engine::Geometry Run() {
    engine::Geometry::Indices indices;
    for (const Surface::Face& face : surface.faces) {
      // A face without area has no normal to shade by.
      if (surface.Facing(face) == Vector3(0)) continue;
      std::vector<std::uint32_t> corners;
      for (const int point : face.corners) corners.push_back(Vertex(face, point));
      // Corners 0, 1, 2, 3 become 0, 1, 2 and 0, 2, 3. This suits convex faces; concave extrusion
      // caps arrive already cut into triangles.
      for (std::size_t i = 2; i < corners.size(); ++i) {
        indices.insert(indices.end(), {corners[0], corners[i - 1], corners[i]});
      }
    }
    geometry.parts = {std::move(indices)};
    return std::move(geometry);
  }

 private:
  Vector3 NormalAt(const Surface::Face& face, int point) const {
    const Vector3 normal = glm::mix(Direction(surface.Facing(face)), Direction(roundNormals[point]),
                                    paint.smooth.value_or(0));
    return Direction(glm::mix(normal, engine::kUp, paint.upward.value_or(0)));
  }

  Color ColorAt(const Surface::Face& face, int point) const {
    const float height = engine::InverseLerp(bounds.min.y, bounds.max.y, surface.points[point].y);
    // The face's own colour wins over point colours, and those win over the paint's gradient.
    const Color color = face.color.value_or(surface.colors.empty() ? Gradient(paint.color, height)
                                                                   : surface.colors[point]);
    // Faces that lie in one plane, such as the pieces of an extrusion's side, stay alike.
    const Vector3 normal = Direction(surface.Facing(face));
    // The 1 keeps planes through the origin apart, which would otherwise all give a zero vector
    // whatever their normal.
    const Vector3 plane = normal * (1 + glm::dot(normal, surface.Center(face)));
    // Full smoothness turns the usual jitter off, since a brightness per face would show the
    // facets again and split shared vertices.
    const float jitter = paint.jitter.value_or(paint.smooth == 1.0f ? 0 : kUsualJitter);
    return (color * (1 + jitter * HashAt(plane / 16.0f, 0))).WithAlpha(color.a);
  }

  /// Faces share a vertex wherever they agree on its normal and colour.
  std::uint32_t Vertex(const Surface::Face& face, int point) {
    const Vector3 normal = NormalAt(face, point);
    const Color color = ColorAt(face, point);
    // Compares vertices of this same point alone, so separate points at one place stay unmerged.
    for (const std::uint32_t known : verticesOfPoint[point]) {
      const bool isAlike = glm::distance(geometry.normals[known], normal) < 1e-3f;
      if (isAlike && geometry.colors[known] == color) return known;
    }
    geometry.positions.push_back(surface.points[point]);
    geometry.normals.push_back(normal);
    geometry.colors.push_back(color);
    // Filled in even without coordinates, because the wind weights are later written into this
    // array by vertex index.
    geometry.uvs.push_back(surface.uvs.empty() ? Vector2() : surface.uvs[point]);
    return verticesOfPoint[point].emplace_back(geometry.positions.size() - 1);
  }

  const Surface& surface;
  const Paint& paint;
  engine::Bounds bounds;
  std::vector<Vector3> roundNormals;
  std::vector<std::vector<std::uint32_t>> verticesOfPoint;
  engine::Geometry geometry;
};

}  // namespace

engine::Geometry Shade(const Surface& surface, const Paint& paint) {
  return Shader(surface, paint).Run();
}

}  // namespace content
