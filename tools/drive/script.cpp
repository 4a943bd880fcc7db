#include "tools/drive/script.h"

#include <lua.hpp>

#include "engine/base/error.h"
#include "tools/drive/journey.h"

namespace drive {
namespace {

using engine::Value;

/// The verbs that take functions, or need nothing from the game. It runs before the others are
/// added, one of which takes the name of Lua's `type`.
constexpr const char* kPrelude = R"lua(
  local folder = ...
  package.path = folder .. "/?.lua"
  type_of = type

  function expect(condition, message)
    if not condition then error(message or "expectation failed", 2) end
  end

  function expect_equal(actual, wanted)
    if actual ~= wanted then
      error(("expected '%s', but it is '%s'"):format(wanted, actual), 2)
    end
  end

  function wait_until(condition, seconds)
    local is_met = type_of(condition) == "string" and function() return visible(condition) end
                   or condition
    seconds = seconds or 30
    for _ = 0, seconds * 60 do
      if is_met() then return end
      wait()
    end
    error(("waited %g s in vain for %s"):format(seconds, condition), 2)
  end
)lua";

Value ReadValue(lua_State* lua, int index, int depth);

Value ReadTable(lua_State* lua, int index, int depth) {
  if (depth > Value::kMaxDepth) throw engine::Error("a table nests too deeply");
  luaL_checkstack(lua, 2, nullptr);

  Value::List list;
  for (lua_Unsigned position = 1; position <= lua_rawlen(lua, index); ++position) {
    lua_rawgeti(lua, index, static_cast<lua_Integer>(position));
    list.push_back(ReadValue(lua, lua_gettop(lua), depth + 1));
    lua_pop(lua, 1);
  }
  if (!list.empty()) return list;

  Value record = Value::Members{};
  for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
    const int top = lua_gettop(lua);
    record.Set(ReadValue(lua, top - 1, depth + 1).AsString(), ReadValue(lua, top, depth + 1));
  }
  return record;
}

Value ReadValue(lua_State* lua, int index, int depth) {
  switch (lua_type(lua, index)) {
    case LUA_TNIL:
      return {};
    case LUA_TBOOLEAN:
      return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
      return lua_tonumber(lua, index);
    case LUA_TSTRING:
      return lua_tostring(lua, index);
    case LUA_TTABLE:
      return ReadTable(lua, index, depth);
    default:
      throw engine::Error("it cannot take a {}", luaL_typename(lua, index));
  }
}

void PushValue(lua_State* lua, const Value& value) {
  luaL_checkstack(lua, 2, nullptr);
  if (value.IsNull()) return lua_pushnil(lua);
  if (value.IsBool()) return lua_pushboolean(lua, value.AsBool());
  if (value.IsInteger()) return lua_pushinteger(lua, value.AsInteger());
  if (value.IsNumber()) return lua_pushnumber(lua, value.AsNumber());
  if (value.IsString()) {
    lua_pushlstring(lua, value.AsString().data(), value.AsString().size());
    return;
  }

  lua_newtable(lua);
  if (value.IsList()) {
    for (lua_Integer position = 0; const Value& element : value.AsList()) {
      PushValue(lua, element);
      lua_rawseti(lua, -2, ++position);
    }
    return;
  }
  for (const auto& [name, member] : value.AsRecord()) {
    PushValue(lua, member);
    lua_setfield(lua, -2, name.c_str());
  }
}

/// Its upvalues are the journey and the verb's name.
int CallVerb(lua_State* lua) {
  auto& journey = *static_cast<Journey*>(lua_touserdata(lua, lua_upvalueindex(1)));
  const char* name = lua_tostring(lua, lua_upvalueindex(2));
  try {
    Arguments arguments;
    for (int index = 1; index <= lua_gettop(lua); ++index) {
      arguments.values.push_back(ReadValue(lua, index, 0));
    }
    const auto verb = ScriptVerbs().find(name);
    PushValue(lua, verb != ScriptVerbs().end() ? verb->second(journey, arguments)
                                               : journey.Call(name, arguments));
    return 1;
  } catch (const std::exception& error) {
    return luaL_error(lua, "%s: %s", name, error.what());
  }
}

void AddVerb(lua_State* lua, Journey& journey, const std::string& name) {
  const std::size_t dot = name.find('.');
  lua_pushglobaltable(lua);
  if (dot != name.npos) luaL_getsubtable(lua, -1, name.substr(0, dot).c_str());
  lua_pushlightuserdata(lua, &journey);
  lua_pushstring(lua, name.c_str());
  lua_pushcclosure(lua, CallVerb, 2);
  lua_setfield(lua, -2, name.substr(dot == name.npos ? 0 : dot + 1).c_str());
  lua_settop(lua, 0);
}

void Check(lua_State* lua, int status) {
  if (status != LUA_OK) throw engine::Error("{}", luaL_tolstring(lua, -1, nullptr));
}

}  // namespace

void RunScript(const std::filesystem::path& script, Journey& journey) {
  const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
  lua_State* lua = state.get();
  luaL_openlibs(lua);

  Check(lua, luaL_loadstring(lua, kPrelude));
  lua_pushstring(lua, std::filesystem::absolute(script).parent_path().c_str());
  Check(lua, lua_pcall(lua, 1, 0, 0));
  for (const auto& [name, verb] : GameVerbs()) AddVerb(lua, journey, name);
  for (const auto& [name, verb] : ScriptVerbs()) AddVerb(lua, journey, name);

  Check(lua, luaL_loadfile(lua, script.c_str()));
  Check(lua, lua_pcall(lua, 0, 0, 0));
}

}  // namespace drive
