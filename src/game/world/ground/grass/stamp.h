#pragma once

#include <vector>

#include "engine/render/roster.h"

namespace world {

/// A kernel cannot take an empty list, so it gets one record of no size at this coordinate.
inline constexpr float kNowhere = -100;

enum class StampType { Circle, Square };

/// A circle or a rectangle on the ground around a node, whose rotation and scale do not count.
template <class T>
class Stamp : public engine::Rostered<T> {
 public:
  using Type = StampType;

  /// The enabled ones, in the order in which they were enabled.
  static const std::vector<T*>& All() { return engine::Rostered<T>::Enabled(); }

  bool IsCircle() const { return type == Type::Circle; }
  bool IsSquare() const { return type == Type::Square; }

  // The measure of the other shape reads as zero.
  float Radius() const { return IsCircle() ? radius : 0; }
  engine::Vector2 Size() const { return IsSquare() ? size : engine::Vector2(); }

 protected:
  static void DescribeShape(engine::Fields<T>& fields) {
    fields.Optional("type", &Stamp::type);
    fields.Optional("radius", &Stamp::radius);
    fields.Optional("size", &Stamp::size);
  }

 private:
  Type type = Type::Circle;
  float radius = 5;
  engine::Vector2 size;  ///< Along the world's x and z.
};

}  // namespace world
