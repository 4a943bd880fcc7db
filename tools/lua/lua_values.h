#pragma once

#include "engine/base/fields/value.h"

struct lua_State;

namespace tools {

/// The Lua value at `index` as plain data, with the members of each record sorted. Throws for what
/// is not plain data: a function, a list with holes, a table that is both list and record.
engine::Value ToValue(lua_State* lua, int index);

void PushValue(lua_State* lua, const engine::Value& value);

}  // namespace tools
