#pragma once

#include "engine/base/fields/value.h"

namespace backend {

/// Letters that wait on an account until its state is next read, and are then put in its mail.

/// The letter with the members of the game's own, in their order, and defaults for those left out.
/// Throws `engine::Error` for one that the game could not read, or that is too large.
engine::Value CheckedLetter(const engine::Value& letter);

/// Appends letters to the state's mail, "mail.data", which is made if need be. False, with nothing
/// changed, when the state holds its mail in another shape.
bool AppendLetters(engine::Value& state, const engine::Value::List& letters);

}  // namespace backend
