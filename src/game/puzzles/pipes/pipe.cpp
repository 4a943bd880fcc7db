/*
 * Binds three named fields to members of `Pipe`, each optional, so data may omit them.
 */
#include "game/puzzles/pipes/pipe.h"

#include "engine/base/fields/fields.h"

namespace puzzles {

void Pipe::Describe(engine::Fields<Pipe>& fields) {
  fields.Optional("type", &Pipe::type);
  fields.Optional("position", &Pipe::position);
  fields.Optional("rotationZ", &Pipe::rotationZ);
}

}  // namespace puzzles
