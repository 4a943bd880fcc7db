/*
 * Runs one Lua source and turns what it returns into a Value. The built-in basics.lua is what gets
 * started, with a table of host functions and the path of the script as its arguments. Those
 * functions lead back into the job, so what a script reads is recorded there.
 */
#include "tools/content/lua/script.h"

#include <lua.hpp>

#include "engine/base/error.h"
#include "tools/content/pipeline/cached_job.h"
#include "tools/content/pipeline/step_registry.h"
#include "tools/lua/lua_values.h"

namespace content {
namespace {

using engine::Value;
using Kind = Input::Kind;

// The included file has to consist of string literals, as it is the initializer.
constexpr std::string_view kBasics =
#include "basics_lua.inc"
    ;

// What basics.lua gets as `host`. The first argument of each is a name.

using HostFunction = Value (*)(CachedJob& job, const std::string& name, const Value::List& rest);

Value Source(CachedJob& job, const std::string& path, const Value::List&) {
  return job.Exists(Kind::Source, path) ? Value(job.ReadSource(path)) : Value();
}

Value Meaning(CachedJob& job, const std::string& name, const Value::List&) {
  // Noted before the search, so that the job also depends on a name for which no step is found.
  job.LookAt(Kind::Step, name);
  if (FindStep<Function>(name)) return "function";
  if (FindStep<Generator>(name) || job.Exists(Kind::Type, name)) return "type";
  return {};
}

Value Call(CachedJob& job, const std::string& name, const Value::List& arguments) {
  return FindStep<Function>(name)(job, arguments);
}

template <HostFunction function>
int Bound(lua_State* lua) {
  try {
    auto& job = *static_cast<CachedJob*>(lua_touserdata(lua, lua_upvalueindex(1)));
    // The name is argument 1, so the rest begin at 2: call("read", "items/wood") leaves one entry,
    // "items/wood".
    Value::List rest;
    for (int index = 2; index <= lua_gettop(lua); ++index)
      rest.push_back(tools::ToValue(lua, index));
    tools::PushValue(lua, function(job, tools::ToValue(lua, 1).AsString(), rest));
    return 1;
  } catch (const std::exception& error) {
    // No C++ exception may pass through Lua's own frames, so it becomes a Lua error. The text is
    // copied to the Lua stack, and lua_error waits until after the handler because it may jump
    // away without running destructors.
    lua_pushstring(lua, error.what());
  }
  return lua_error(lua);
}

void PushHost(lua_State* lua, CachedJob& job) {
  static const luaL_Reg kFunctions[] = {
      {"source", Bound<Source>}, {"meaning", Bound<Meaning>}, {"call", Bound<Call>}, {}};
  lua_newtable(lua);
  // Lua does not own the job, which has to outlive the state. luaL_setfuncs takes this pointer off
  // the stack as the upvalue of all the functions and leaves the table on top.
  lua_pushlightuserdata(lua, &job);
  luaL_setfuncs(lua, kFunctions, 1);
}

}  // namespace

Value RunScript(CachedJob& job, const std::string& path) {
  const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
  lua_State* lua = state.get();
  luaL_openlibs(lua);

  const auto check = [lua](int status) {
    // luaL_tolstring also copes with error values that are not strings, such as tables.
    if (status != LUA_OK) throw engine::Error("{}", luaL_tolstring(lua, -1, nullptr));
  };
  check(luaL_loadbuffer(lua, kBasics.data(), kBasics.size(), "@basics.lua"));
  PushHost(lua, job);
  tools::PushValue(lua, path);
  // The loaded chunk, the host table and the path lie on the stack in that order, hence two
  // arguments and one result.
  check(lua_pcall(lua, 2, 1, 0));
  return tools::ToValue(lua, -1);
}

}  // namespace content
