#pragma once

#include <optional>
#include <vector>

#include "engine/base/values/color.h"
#include "engine/base/values/math.h"

namespace content {

using engine::Color;
using engine::Matrix;
using engine::Vector2;
using engine::Vector3;

/// Polygons over shared points: a shape before it is shaded and cut into triangles.
struct Surface {
  /// A convex polygon that runs clockwise when seen from outside.
  struct Face {
    std::vector<int> corners;
    std::optional<Color> color;  ///< In place of the shape's own.
  };

  std::vector<Vector3> points;
  std::vector<Color> colors;  ///< One for each point, or none.
  std::vector<Vector2> uvs;   ///< One for each point, or none.
  std::vector<Face> faces;

  /// Adds points and returns their indices.
  std::vector<int> Add(const std::vector<Vector3>& added);

  /// Joins two loops with a band of faces. Each runs clockwise when seen from above, and either may
  /// be a single point.
  void Bridge(const std::vector<int>& lower, const std::vector<int>& upper,
              std::optional<Color> color = {});

  void Transform(const Matrix& matrix);
  engine::Bounds ComputeBounds() const;

  /// Points out of the face, and is twice as long as its area.
  Vector3 Facing(const Face& face) const;
  Vector3 Center(const Face& face) const;
};

/// A number in [-1, 1] that looks random but depends only on the arguments.
float HashAt(Vector3 point, int seed);

/// Smooth noise in [-1, 1], with bumps about one unit apart.
float NoiseAt(Vector3 point, int seed);

}  // namespace content
