/*
 * Names the saved fields of one puzzle pipe: its type, place and rotation.
 */
#include "game/core/records/pipe.h"

#include "engine/base/fields/fields.h"

namespace core {

void Pipe::Describe(engine::Fields<Pipe>& fields) {
  fields.Optional("type", &Pipe::type);
  fields.Optional("position", &Pipe::position);
  fields.Optional("rotationZ", &Pipe::rotationZ);
}

}  // namespace core
