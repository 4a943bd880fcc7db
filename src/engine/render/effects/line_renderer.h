#pragma once

#include <vector>

#include "engine/base/values/color.h"
#include "engine/render/drawable.h"

namespace engine {

/// A ribbon through points in the world, turned to the camera. Its u is the distance along it.
class LineRenderer : public Drawable {
 public:
  static void Describe(Fields<LineRenderer>& fields);

  const std::vector<Vector3>& Points() const { return points; }
  void SetPoints(std::vector<Vector3> value) { points = std::move(value); }
  void SetColor(Color value) { color = value; }
  void SetWidth(float value) { width = value; }

  /// The corners of the line as it is drawn.
  std::vector<Vector3> Path() const;

  void Submit(DrawList& list, const Camera& camera) override;

 private:
  std::string_view DefaultMaterial() const override { return "materials/line"; }

  std::vector<Vector3> points;
  Color color;
  float width = 0.1f;
  bool isSpline = false;  ///< Whether it curves smoothly through its points.
};

}  // namespace engine
