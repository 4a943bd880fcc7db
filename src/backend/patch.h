#pragma once

#include "engine/base/fields/value.h"

namespace backend {

/// Applies a patch to a stored state, entry by entry:
///
///     {"data": [{"path": "mail.data", "type": "array", "data": {...}}, ...]}
///
/// A path is dotted, with list elements by index, and has to lead to a place that exists; the empty
/// path is the whole state. The type "array" appends the data to the list at that place; "object"
/// and "primitive" replace what is there, with data of the same shape.
///
/// An "array" entry may say which element it becomes, as "index" (which old clients leave out). If
/// the list has that element already, the entry was applied before, by a request that is sent
/// again, and it changes nothing. An index past the end still appends, since the end is the nearest
/// place that the list on the server has for it.
///
/// Throws `engine::Error` when any entry is bad, and changes nothing then.
void ApplyPatch(engine::Value& state, const engine::Value& patch);

}  // namespace backend
