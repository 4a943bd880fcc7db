#pragma once

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/values/math.h"

namespace core {

/// The numbers are saved.
enum class PipeType {
  Line = 0,
  Andle = 1,  ///< A corner.
  T = 2,
  Start = 3,
  End = 4,
};

/// One piece of a pipe puzzle's board, as it is saved.
struct Pipe {
  static void Describe(engine::Fields<Pipe>& fields);

  PipeType type = PipeType::Line;
  engine::Vector2Int position;  ///< Column and row.
  float rotationZ = 0;          ///< Degrees, from 0 to 360.
};

}  // namespace core
