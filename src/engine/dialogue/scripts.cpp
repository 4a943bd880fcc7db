#include "engine/dialogue/scripts.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include <lua.hpp>

#include "engine/base/log.h"
#include "engine/dialogue/dialogue.h"

namespace engine {
namespace {

constexpr int kInstructionsPerHook = 1000;
constexpr int kMostHooksPerRun = 1000;  // A million instructions.
constexpr std::size_t kMostBytes = std::size_t{32} << 20;

// The base functions that do nothing but compute. Everything else of the base library is left out,
// also pcall, which could catch the end of a run that takes too long.
constexpr const char* kBaseFunctions[] = {"assert", "error",    "ipairs",   "next", "pairs",
                                          "select", "tonumber", "tostring", "type"};
constexpr const char* kLibraries[] = {"string", "math", "table", "utf8"};

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// The pieces of a condition between its semicolons, without the empty ones.
std::vector<std::string_view> PiecesOf(std::string_view condition) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; start <= condition.size();) {
    const std::size_t end = std::min(condition.find(';', start), condition.size());
    const std::string_view piece = Trimmed(condition.substr(start, end - start));
    if (!piece.empty()) pieces.push_back(piece);
    start = end + 1;
  }
  return pieces;
}

// Each run hands a chunk the globals of its own, so that a run that a script's call starts within
// it cannot swap them.
constexpr std::string_view kOwnGlobals = "local _ENV = ...; ";

std::string ConditionChunk(std::string_view piece) {
  // The line break keeps a trailing comment from swallowing anything.
  return std::string(kOwnGlobals) + "return " + std::string(piece) + "\n";
}

std::string ScriptChunk(std::string_view script) {
  return std::string(kOwnGlobals) + std::string(script);
}

std::string SyntaxError(const std::string& chunk, const char* name) {
  const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), lua_close);
  if (luaL_loadbufferx(lua.get(), chunk.data(), chunk.size(), name, "t") == LUA_OK) return {};
  return lua_tostring(lua.get(), -1);
}

}  // namespace

struct DialogueScripts::State {
  lua_State* lua = nullptr;
  Dialogue* dialogue = nullptr;
  std::map<std::string, ScriptFunction, std::less<>> functions;
  std::size_t bytes = 0;
  int hooks = 0;
  int envMeta = LUA_NOREF;  ///< The metatable of each run's globals, which reads the sandbox.
  int chunks = LUA_NOREF;   ///< Compiled chunks by their source.

  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() {
    if (lua) lua_close(lua);
  }

  static State& Of(lua_State* lua) { return **static_cast<State**>(lua_getextraspace(lua)); }
};

namespace {

using State = DialogueScripts::State;

void* Allocate(void* user, void* block, std::size_t oldSize, std::size_t newSize) {
  auto& state = *static_cast<State*>(user);
  if (!block) oldSize = 0;
  if (newSize == 0) {
    std::free(block);
    state.bytes -= oldSize;
    return nullptr;
  }
  if (newSize > oldSize && state.bytes + (newSize - oldSize) > kMostBytes) return nullptr;
  void* moved = std::realloc(block, newSize);
  if (moved) state.bytes = state.bytes - oldSize + newSize;
  return moved;
}

void CountInstructions(lua_State* lua, lua_Debug*) {
  if (++State::Of(lua).hooks > kMostHooksPerRun) luaL_error(lua, "it runs too long");
}

Value ToValue(lua_State* lua, int index) {
  switch (lua_type(lua, index)) {
    case LUA_TNIL:
    case LUA_TNONE:
      return {};
    case LUA_TBOOLEAN:
      return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
      if (lua_isinteger(lua, index)) return static_cast<std::int64_t>(lua_tointeger(lua, index));
      return static_cast<double>(lua_tonumber(lua, index));
    case LUA_TSTRING: {
      std::size_t length = 0;
      const char* text = lua_tolstring(lua, index, &length);
      return std::string(text, length);
    }
    default:
      throw Error("a {} is no number, boolean or text", luaL_typename(lua, index));
  }
}

/// Unset pushes 0, since that is what an unset variable reads.
void PushValue(lua_State* lua, const Value& value) {
  if (value.IsBool()) {
    lua_pushboolean(lua, value.AsBool());
  } else if (value.IsInteger()) {
    lua_pushinteger(lua, static_cast<lua_Integer>(value.AsInteger()));
  } else if (value.IsNumber()) {
    lua_pushnumber(lua, value.AsNumber());
  } else if (value.IsString()) {
    lua_pushlstring(lua, value.AsString().data(), value.AsString().size());
  } else {
    lua_pushinteger(lua, 0);
  }
}

std::string_view Text(lua_State* lua, int index) {
  std::size_t length = 0;
  const char* text = luaL_checklstring(lua, index, &length);
  return {text, length};
}

QuestState StateArgument(lua_State* lua, int index) {
  const std::optional<QuestState> state = QuestStateNamed(Text(lua, index));
  if (!state) throw Error("a quest has no state \"{}\"", Text(lua, index));
  return *state;
}

// The functions of the sandbox. Lua's own errors (from luaL_check...) pass through `Bound`, while
// C++ exceptions become Lua errors there: lua_pcall would take them for its own and lose the text.

int Variable(lua_State* lua, Dialogue& dialogue) {
  PushValue(lua, dialogue.Variable(Text(lua, 1)).Raw());
  return 1;
}

int SetVariable(lua_State* lua, Dialogue& dialogue) {
  luaL_checkany(lua, 2);
  dialogue.SetVariable(Text(lua, 1), ToValue(lua, 2));
  return 0;
}

int AddVariable(lua_State* lua, Dialogue& dialogue) {
  const std::string_view name = Text(lua, 1);
  const double sum = dialogue.Variable(name).AsNumber() + luaL_checknumber(lua, 2);
  // Whole numbers stay integers, so that they read back as they were counted.
  const bool isWhole = std::trunc(sum) == sum && std::abs(sum) < 0x1p53;
  dialogue.SetVariable(name, isWhole ? Value(static_cast<std::int64_t>(sum)) : Value(sum));
  PushValue(lua, dialogue.Variable(name).Raw());
  return 1;
}

int GetQuestState(lua_State* lua, Dialogue& dialogue) {
  const std::string_view name = QuestStateName(dialogue.Quests().State(Text(lua, 1)));
  lua_pushlstring(lua, name.data(), name.size());
  return 1;
}

int SetQuestState(lua_State* lua, Dialogue& dialogue) {
  const QuestState state = StateArgument(lua, 2);
  dialogue.Quests().SetState(Text(lua, 1), state);
  return 0;
}

int HasQuest(lua_State* lua, Dialogue& dialogue) {
  lua_pushboolean(lua, dialogue.Quests().Contains(Text(lua, 1)));
  return 1;
}

int QuestField(lua_State* lua, Dialogue& dialogue) {
  PushValue(lua, dialogue.Quests().Field(Text(lua, 1), Text(lua, 2)).Raw());
  return 1;
}

int SetQuestField(lua_State* lua, Dialogue& dialogue) {
  luaL_checkany(lua, 3);
  dialogue.Quests().SetField(Text(lua, 1), Text(lua, 2), ToValue(lua, 3));
  return 0;
}

int Print(lua_State* lua, Dialogue&) {
  std::string text;
  for (int index = 1; index <= lua_gettop(lua); ++index) {
    if (index > 1) text += ' ';
    text += luaL_tolstring(lua, index, nullptr);
    lua_pop(lua, 1);
  }
  LogInfo("A dialogue script says: {}", text);
  return 0;
}

int CallRegistered(lua_State* lua, Dialogue&) {
  State& state = State::Of(lua);
  const std::string_view name = lua_tostring(lua, lua_upvalueindex(1));
  const auto found = state.functions.find(name);
  if (found == state.functions.end()) throw Error("no function \"{}\" is registered", name);
  std::vector<ScriptValue> arguments;
  for (int index = 1; index <= lua_gettop(lua); ++index) {
    arguments.emplace_back(ToValue(lua, index));
  }
  // A copy, so that the function may register another in its place.
  const ScriptFunction function = found->second;
  const Value result = function(arguments);
  if (result.IsNull()) return 0;
  PushValue(lua, result);
  return 1;
}

template <int (*function)(lua_State*, Dialogue&)>
int Bound(lua_State* lua) {
  std::string message;
  try {
    return function(lua, *State::Of(lua).dialogue);
  } catch (const std::exception& error) {
    message = error.what();
  }
  return luaL_error(lua, "%s", message.c_str());
}

constexpr luaL_Reg kOwnFunctions[] = {
    {"variable", Bound<Variable>},
    {"set_variable", Bound<SetVariable>},
    {"add_variable", Bound<AddVariable>},
    {"quest_state", Bound<GetQuestState>},
    {"set_quest_state", Bound<SetQuestState>},
    {"has_quest", Bound<HasQuest>},
    {"quest_field", Bound<QuestField>},
    {"set_quest_field", Bound<SetQuestField>},
    {"print", Bound<Print>},
};

/// `__index` of the sandbox: a registered function, looked up by name at each call.
int FindRegistered(lua_State* lua) {
  if (lua_type(lua, 2) != LUA_TSTRING || !State::Of(lua).functions.contains(lua_tostring(lua, 2))) {
    return 0;
  }
  lua_pushvalue(lua, 2);
  lua_pushcclosure(lua, Bound<CallRegistered>, 1);
  return 1;
}

int RefuseWrite(lua_State* lua) { return luaL_error(lua, "the libraries cannot be changed"); }

/// A read-only view of the table on top of the stack, in its place.
void MakeReadOnly(lua_State* lua) {
  lua_newtable(lua);  // view
  lua_newtable(lua);  // view, meta
  lua_pushvalue(lua, -3);
  lua_setfield(lua, -2, "__index");
  lua_pushcfunction(lua, RefuseWrite);
  lua_setfield(lua, -2, "__newindex");
  lua_pushboolean(lua, 0);
  lua_setfield(lua, -2, "__metatable");
  lua_setmetatable(lua, -2);
  lua_replace(lua, -2);
}

bool IsReserved(std::string_view name) {
  const auto is = [&](const char* each) { return name == each; };
  return std::ranges::any_of(kBaseFunctions, is) || std::ranges::any_of(kLibraries, is) ||
         std::ranges::any_of(kOwnFunctions,
                             [&](const luaL_Reg& each) { return name == each.name; });
}

void OpenSandbox(State& state) {
  lua_State* lua = lua_newstate(Allocate, &state);
  if (!lua) throw Error("Lua has no memory for the dialogue scripts");
  state.lua = lua;
  *static_cast<State**>(lua_getextraspace(lua)) = &state;
  lua_sethook(lua, CountInstructions, LUA_MASKCOUNT, kInstructionsPerHook);

  luaL_requiref(lua, LUA_GNAME, luaopen_base, 1);
  luaL_requiref(lua, LUA_STRLIBNAME, luaopen_string, 0);
  luaL_requiref(lua, LUA_MATHLIBNAME, luaopen_math, 0);
  luaL_requiref(lua, LUA_TABLIBNAME, luaopen_table, 0);
  luaL_requiref(lua, LUA_UTF8LIBNAME, luaopen_utf8, 0);
  const int globals = lua_gettop(lua) - 4;

  lua_newtable(lua);  // the sandbox
  for (const char* name : kBaseFunctions) {
    lua_getfield(lua, globals, name);
    lua_setfield(lua, -2, name);
  }
  for (int library = 0; library < 4; ++library) {
    lua_pushvalue(lua, globals + 1 + library);
    if (library == 0) {
      // A string's own methods stay; only the library that scripts name loses `dump`.
      lua_newtable(lua);
      lua_pushnil(lua);
      while (lua_next(lua, -3)) {
        lua_pushvalue(lua, -2);
        lua_insert(lua, -2);
        lua_settable(lua, -4);
      }
      lua_pushnil(lua);
      lua_setfield(lua, -2, "dump");
      lua_replace(lua, -2);
    }
    MakeReadOnly(lua);
    lua_setfield(lua, -2, kLibraries[library]);
  }
  for (const luaL_Reg& function : kOwnFunctions) {
    lua_pushcfunction(lua, function.func);
    lua_setfield(lua, -2, function.name);
  }
  lua_newtable(lua);
  lua_pushcfunction(lua, FindRegistered);
  lua_setfield(lua, -2, "__index");
  lua_setmetatable(lua, -2);

  // Each run writes its globals into a table of its own, which reads through to the sandbox.
  lua_newtable(lua);
  lua_insert(lua, -2);
  lua_setfield(lua, -2, "__index");
  state.envMeta = luaL_ref(lua, LUA_REGISTRYINDEX);

  lua_newtable(lua);
  state.chunks = luaL_ref(lua, LUA_REGISTRYINDEX);

  // The string metatable would let a script change the methods of every text.
  lua_pushliteral(lua, "");
  lua_getmetatable(lua, -1);
  lua_pushboolean(lua, 0);
  lua_setfield(lua, -2, "__metatable");
  lua_settop(lua, 0);
}

/// Runs `chunk` and leaves its first result on the stack. On failure, returns false and leaves the
/// message there.
bool RunChunk(State& state, const std::string& chunk, const char* name) {
  lua_State* lua = state.lua;
  lua_rawgeti(lua, LUA_REGISTRYINDEX, state.chunks);
  lua_pushlstring(lua, chunk.data(), chunk.size());
  if (lua_rawget(lua, -2) != LUA_TFUNCTION) {
    lua_pop(lua, 1);
    if (luaL_loadbufferx(lua, chunk.data(), chunk.size(), name, "t") != LUA_OK) {
      lua_replace(lua, -2);
      return false;
    }
    // The state's own globals would offer the whole base library.
    lua_newtable(lua);
    lua_setupvalue(lua, -2, 1);
    lua_pushlstring(lua, chunk.data(), chunk.size());
    lua_pushvalue(lua, -2);
    lua_rawset(lua, -4);
  }
  lua_replace(lua, -2);

  lua_newtable(lua);
  lua_rawgeti(lua, LUA_REGISTRYINDEX, state.envMeta);
  lua_setmetatable(lua, -2);

  state.hooks = 0;
  return lua_pcall(lua, 1, 1, 0) == LUA_OK;
}

std::string MessageOnTop(lua_State* lua) {
  const char* text = lua_tostring(lua, -1);
  return text ? text : "it fails";
}

/// Keeps the stack as it was, for a run within a function that a script has called.
class StackMark {
 public:
  explicit StackMark(State& state) : state(state), top(lua_gettop(state.lua)), hooks(state.hooks) {}
  ~StackMark() {
    lua_settop(state.lua, top);
    state.hooks = hooks;
  }
  StackMark(const StackMark&) = delete;
  StackMark& operator=(const StackMark&) = delete;

 private:
  State& state;
  int top;
  int hooks;
};

}  // namespace

DialogueScripts::DialogueScripts(Dialogue& dialogue) : state(std::make_unique<State>()) {
  state->dialogue = &dialogue;
}

DialogueScripts::~DialogueScripts() = default;

DialogueScripts::State& DialogueScripts::GetState() {
  if (!state->lua) OpenSandbox(*state);
  return *state;
}

void DialogueScripts::Register(std::string name, ScriptFunction function) {
  if (IsReserved(name)) {
    throw Error("the dialogue scripts have a function \"{}\" of their own", name);
  }
  state->functions.insert_or_assign(std::move(name), std::move(function));
}

bool DialogueScripts::IsRegistered(std::string_view name) const {
  return state->functions.contains(name);
}

bool DialogueScripts::IsTrue(std::string_view condition) {
  for (const std::string_view piece : PiecesOf(condition)) {
    State& running = GetState();
    const StackMark mark(running);
    lua_State* lua = running.lua;
    if (!RunChunk(running, ConditionChunk(piece), "=condition")) {
      LogError("The dialogue condition \"{}\" fails: {}", piece, MessageOnTop(lua));
      return false;
    }
    const bool holds = lua_isboolean(lua, -1)
                           ? lua_toboolean(lua, -1) != 0
                           : lua_type(lua, -1) == LUA_TNUMBER && lua_tonumber(lua, -1) != 0;
    if (!holds) return false;
  }
  return true;
}

bool DialogueScripts::Run(std::string_view script) {
  if (Trimmed(script).empty()) return true;
  State& running = GetState();
  const StackMark mark(running);
  if (!RunChunk(running, ScriptChunk(script), "=script")) {
    LogError("The dialogue script \"{}\" fails: {}", script, MessageOnTop(running.lua));
    return false;
  }
  return true;
}

std::string DialogueScripts::CheckCondition(std::string_view condition) {
  for (const std::string_view piece : PiecesOf(condition)) {
    std::string error = SyntaxError(ConditionChunk(piece), "=condition");
    if (!error.empty()) return error;
  }
  return {};
}

std::string DialogueScripts::CheckScript(std::string_view script) {
  return SyntaxError(ScriptChunk(script), "=script");
}

}  // namespace engine
