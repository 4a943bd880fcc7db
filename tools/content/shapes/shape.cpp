/*
 * Reads shapes from their descriptions and settles how paint and placement pass from group to
 * shape. Kinds register a reader by name during static initialisation; the codec at the end looks
 * up "$shape" there and lets that reader make the object. Groups hold shapes, so reading recurses
 * through the same codec.
 */
#include "tools/content/shapes/shape.h"

namespace content {

static const bool kIsAdded = AddShapeKind<ShapeGroup>("group");

std::map<std::string, ShapeReader>& ShapeKinds() {
  // Created on first use, so kinds may register from several files in whatever order these
  // initialise.
  static std::map<std::string, ShapeReader> kinds;
  return kinds;
}

void Paint::Describe(engine::Fields<Paint>& fields) {
  fields.Optional("color", &Paint::color);
  fields.Optional("material", &Paint::material);
  fields.Optional("jitter", &Paint::jitter);
  fields.Optional("smooth", &Paint::smooth);
  fields.Optional("upward", &Paint::upward);
}

Paint Paint::Over(const Paint& outer) const {
  // Tests whether a value is present, not its size: a jitter of 0 still overrides the group's.
  return {.color = color.empty() ? outer.color : color,
          .material = material ? material : outer.material,
          .jitter = jitter ? jitter : outer.jitter,
          .smooth = smooth ? smooth : outer.smooth,
          .upward = upward ? upward : outer.upward};
}

void Shape::Describe(engine::Fields<Shape>& fields) {
  fields.Optional("at", &Shape::at);
  fields.Optional("turn", &Shape::turn);
  fields.Optional("scale", &Shape::scale);
  fields.Optional("stands", &Shape::stands);
  fields.Optional("rough", &Shape::rough);
  fields.Optional("seed", &Shape::seed);
  fields.Optional("paint", &Shape::paint);
}

Matrix Shape::Placement() const {
  // Points are scaled first, then turned, then moved.
  return glm::scale(glm::translate(Matrix(1), at) * glm::mat4_cast(turn), scale);
}

void ShapeGroup::Describe(engine::Fields<ShapeGroup>& fields) {
  fields.Optional("name", &ShapeGroup::name);
  fields.Optional("shapes", &ShapeGroup::shapes);
}

}  // namespace content

void engine::Codec<std::unique_ptr<content::Shape>>::Read(Owner& to, const Value& value,
                                                          Reading reading) {
  const std::string& kind = value["$shape"].AsString();
  const auto reader = content::ShapeKinds().find(kind);
  if (reader == content::ShapeKinds().end()) throw Error("there is no shape \"{}\"", kind);
  ReadAt(kind, [&] { to = reader->second(value, reading); });
}
