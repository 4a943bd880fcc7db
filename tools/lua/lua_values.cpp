/*
 * Copies plain data between Lua's stack and `Value`, by recursion both ways. Reading goes from
 * `ToValue` to `Convert`, which hands tables to `ConvertTable`; that sends each member through
 * `TakeMember` back to `Convert`, one level deeper. Errors gather their place on the way out.
 * Writing is `PushValue` alone, which calls itself for entries and members.
 */
#include "tools/lua/lua_values.h"

#include <lua.hpp>

#include "engine/base/fields/codecs.h"

namespace tools {
namespace {

using engine::Error;
using engine::Value;

/// The slots that one level of tables takes on Lua's stack.
constexpr int kSlotsPerLevel = 4;

// `index` must be absolute, as values are pushed while it is in use. On success the stack is left
// as it was found.
Value Convert(lua_State* lua, int index, int depth);

std::string StringAt(lua_State* lua, int index) {
  std::size_t size = 0;
  const char* text = lua_tolstring(lua, index, &size);
  return {text, size};
}

/// For a message: the name or type of the table at `index`, or else `fallback`.
std::string LabelOf(lua_State* lua, int index, std::string fallback) {
  if (!lua_istable(lua, index)) return fallback;
  for (const char* key : {"$type", "name"}) {
    lua_pushstring(lua, key);
    if (lua_rawget(lua, index) == LUA_TSTRING) return StringAt(lua, -1);
  }
  return fallback;
}

/// Converts and pops the value on top of the stack, which is the member `key` of its table.
template <class Key>
Value TakeMember(lua_State* lua, const Key& key, int depth) {
  const int top = lua_gettop(lua);
  try {
    Value value = Convert(lua, top, depth + 1);
    lua_pop(lua, 1);
    return value;
  } catch (const Error& error) {
    const std::string place = fmt::to_string(key);
    // Each level puts its place in front: for { { name = "door", use = print } } the message is
    // "door: use: a function is not plain data".
    throw Error("{}: {}", std::is_integral_v<Key> ? LabelOf(lua, top, place) : place, error.what());
  }
}

Value ConvertTable(lua_State* lua, int index, int depth) {
  // The depth limit is what ends the recursion for a table that contains itself.
  if (depth >= Value::kMaxDepth || !lua_checkstack(lua, kSlotsPerLevel)) {
    throw Error("it nests too deeply, or holds itself");
  }

  Value::Members members;
  lua_Integer length = 0;
  for (lua_pushnil(lua); lua_next(lua, index);) {
    // A number key must not go through `StringAt`: lua_tolstring would turn it into a string in
    // place, which confuses lua_next.
    if (lua_type(lua, -2) == LUA_TSTRING) {
      const std::string key = StringAt(lua, -2);
      members.emplace_back(key, TakeMember(lua, key, depth));
    } else {
      ++length;
      lua_pop(lua, 1);
    }
  }
  if (!members.empty()) {
    if (length > 0) throw Error("a table cannot mix list entries and named fields");
    // lua_next promises no order, so without this the same fields could come out in another
    // sequence.
    std::ranges::sort(members, {}, &Value::Members::value_type::first);
    return members;
  }

  Value::List list;
  // The count of other keys serves as the length: {1, nil, 3} has two, so position 2 is looked up,
  // found nil and refused. An empty table becomes an empty list.
  for (lua_Integer position = 1; position <= length; ++position) {
    if (lua_rawgeti(lua, index, position) == LUA_TNIL) throw Error("entry {} is nil", position);
    list.push_back(TakeMember(lua, position, depth));
  }
  return list;
}

Value Convert(lua_State* lua, int index, int depth) {
  switch (lua_type(lua, index)) {
    case LUA_TNIL:
      return {};
    case LUA_TBOOLEAN:
      return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
      if (lua_isinteger(lua, index)) return static_cast<std::int64_t>(lua_tointeger(lua, index));
      if (!std::isfinite(lua_tonumber(lua, index))) throw Error("the number is not finite");
      return lua_tonumber(lua, index);
    case LUA_TSTRING:
      return StringAt(lua, index);
    case LUA_TTABLE:
      return ConvertTable(lua, index, depth);
    default:
      throw Error("a {} is not plain data", luaL_typename(lua, index));
  }
}

}  // namespace

Value ToValue(lua_State* lua, int index) { return Convert(lua, lua_absindex(lua, index), 0); }

// Leaves exactly one value on the stack, which the loops below rely on when they store it at -2.
void PushValue(lua_State* lua, const Value& value) {
  luaL_checkstack(lua, kSlotsPerLevel, nullptr);
  if (value.IsBool()) {
    lua_pushboolean(lua, value.AsBool());
  } else if (value.IsInteger()) {
    lua_pushinteger(lua, value.AsInteger());
  } else if (value.IsNumber()) {
    lua_pushnumber(lua, value.AsNumber());
  } else if (value.IsString()) {
    lua_pushlstring(lua, value.AsString().data(), value.AsString().size());
  } else if (value.IsList()) {
    lua_newtable(lua);
    lua_Integer position = 0;
    for (const Value& entry : value.AsList()) {
      PushValue(lua, entry);
      lua_rawseti(lua, -2, ++position);
    }
  } else if (value.IsRecord()) {
    lua_newtable(lua);
    for (const auto& [key, member] : value.AsRecord()) {
      PushValue(lua, member);
      lua_setfield(lua, -2, key.c_str());
    }
  } else {
    // A record member pushed as nil leaves no field behind in the Lua table.
    lua_pushnil(lua);
  }
}

}  // namespace tools
