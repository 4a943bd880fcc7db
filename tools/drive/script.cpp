/*
 * Runs a journey's script in a fresh Lua state. A prelude in Lua defines the helpers, then each
 * game verb and script verb becomes a Lua function backed by `CallVerb`. That one converts the
 * arguments, runs the verb on the journey and turns exceptions into Lua errors, which come back
 * out of `RunScript` as an `Error`.
 */
#include "tools/drive/script.h"

#include <lua.hpp>

#include "engine/base/error.h"
#include "tools/drive/journey.h"
#include "tools/lua/lua_values.h"

namespace drive {
namespace {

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

/// Its upvalues are the journey and the verb's name.
int CallVerb(lua_State* lua) {
  auto& journey = *static_cast<Journey*>(lua_touserdata(lua, lua_upvalueindex(1)));
  const char* name = lua_tostring(lua, lua_upvalueindex(2));
  try {
    Arguments arguments;
    for (int index = 1; index <= lua_gettop(lua); ++index) {
      arguments.values.push_back(tools::ToValue(lua, index));
    }
    // The script's own verbs come first; any other name goes through the journey to the game's
    // process.
    const auto verb = ScriptVerbs().find(name);
    tools::PushValue(lua, verb != ScriptVerbs().end() ? verb->second(journey, arguments)
                                                      : journey.Call(name, arguments));
    return 1;
  } catch (const std::exception& error) {
    return luaL_error(lua, "%s: %s", name, error.what());
  }
}

void AddVerb(lua_State* lua, Journey& journey, const std::string& name) {
  // A name like "a.b" becomes the function `b` in a global table `a`, which is made if it is not
  // there yet. A name without a dot becomes a global itself.
  const std::size_t dot = name.find('.');
  lua_pushglobaltable(lua);
  if (dot != name.npos) luaL_getsubtable(lua, -1, name.substr(0, dot).c_str());
  // Lua holds a bare pointer here and does not own the journey, which has to outlive the state.
  lua_pushlightuserdata(lua, &journey);
  lua_pushstring(lua, name.c_str());
  lua_pushcclosure(lua, CallVerb, 2);
  lua_setfield(lua, -2, name.substr(dot == name.npos ? 0 : dot + 1).c_str());
  // Drops the tables left on the stack, so each verb starts with an empty one.
  lua_settop(lua, 0);
}

void Check(lua_State* lua, int status) {
  // `luaL_tolstring` gives a text for any error value, as a script may raise a table or nil.
  if (status != LUA_OK) throw engine::Error("{}", luaL_tolstring(lua, -1, nullptr));
}

}  // namespace

void RunScript(const std::filesystem::path& script, Journey& journey) {
  const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
  lua_State* lua = state.get();
  luaL_openlibs(lua);

  // The prelude may mention `wait` and `visible` before they exist, because Lua looks globals up
  // when a function runs. Its `wait_until` counts 60 waits to a second and tests once more at the
  // start: for 2 seconds, up to 121 tests.
  Check(lua, luaL_loadstring(lua, kPrelude));
  // Made absolute first, since the parent of a plain "shop.lua" is empty and `require` would then
  // search the root folder.
  lua_pushstring(lua, std::filesystem::absolute(script).parent_path().c_str());
  Check(lua, lua_pcall(lua, 1, 0, 0));
  for (const auto& [name, verb] : GameVerbs()) AddVerb(lua, journey, name);
  for (const auto& [name, verb] : ScriptVerbs()) AddVerb(lua, journey, name);

  Check(lua, luaL_loadfile(lua, script.c_str()));
  Check(lua, lua_pcall(lua, 0, 0, 0));
}

}  // namespace drive
