#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/fields/fields.h"
#include "tools/content/shapes/surface.h"

namespace content {

/// How a shape looks. What it leaves open comes from the group around it.
struct Paint {
  static void Describe(engine::Fields<Paint>& fields);

  Paint Over(const Paint& outer) const;

  std::vector<Color> color;  ///< One, or a gradient from the shape's lowest point to its highest.
  std::optional<std::string> material;
  std::optional<float> jitter;  ///< How much the brightness differs from face to face.
  std::optional<float> smooth;  ///< 0 shows every facet, 1 none.
  std::optional<float> upward;  ///< 1 lights the shape as if it were level ground; for blades.
};

/// One piece of a model, as content/kit/shape.lua describes it.
class Shape {
 public:
  using DescribedRoot = Shape;
  static void Describe(engine::Fields<Shape>& fields);

  virtual ~Shape() = default;

  /// The polygons in the shape's own space. A group has none.
  virtual Surface Build() const = 0;

  /// From the shape's own space to that of its group.
  Matrix Placement() const;

  Vector3 at;
  engine::Quaternion turn;
  Vector3 scale{1};
  bool stands = false;  ///< Whether `at` is under its lowest point rather than at its origin.
  float rough = 0;      ///< How far each point is pushed about.
  int seed = 0;
  Paint paint;
};

/// Shapes that are placed and painted together. With a name it is a joint: a node of its own.
class ShapeGroup : public Shape {
 public:
  static void Describe(engine::Fields<ShapeGroup>& fields);
  Surface Build() const override { return {}; }

  std::string name;
  std::vector<std::unique_ptr<Shape>> shapes;
};

using ShapeReader = std::unique_ptr<Shape> (*)(const engine::Value&, engine::Reading);

/// Each kind of shape, by the name in the "$shape" member of its description. Shapes are not
/// registered objects, since they are made on worker threads.
std::map<std::string, ShapeReader>& ShapeKinds();

template <class T>
bool AddShapeKind(const char* name) {
  ShapeKinds()[name] = [](const engine::Value& value, engine::Reading reading) {
    auto shape = std::make_unique<T>();
    engine::Codec<T>::Read(*shape, value, reading);
    return std::unique_ptr<Shape>(std::move(shape));
  };
  return true;
}

}  // namespace content

template <>
struct engine::Codec<std::unique_ptr<content::Shape>>
    : UnwritableCodec<std::unique_ptr<content::Shape>> {
  using Owner = std::unique_ptr<content::Shape>;

  static void Read(Owner& to, const Value& value, Reading reading);
  static void Copy(const Owner&, Owner&, const Copies&) { throw Error("a shape has no copy"); }
};
