#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/base/error.h"
#include "engine/base/fields/value.h"
#include "engine/base/objects/object.h"
#include "engine/dialogue/script_value.h"

namespace engine {

class Dialogue;

/// What a script passes to a registered function: numbers, booleans and texts, in order. A missing
/// argument reads as unset.
using ScriptArguments = std::span<const ScriptValue>;

/// A function of the game that conditions and scripts call by name. It returns what the script
/// gets back: a number, a boolean, a text, or null for nothing. An exception that it throws fails
/// the condition or script that called it, and is logged.
using ScriptFunction = std::function<Value(ScriptArguments arguments)>;

/// Runs the conditions and scripts of the dialogue database in a sandbox of Lua 5.4.
///
/// They see Lua's `string`, `math`, `table` and `utf8` (which they cannot change), `assert`,
/// `error`, `ipairs`, `next`, `pairs`, `select`, `tonumber`, `tostring`, `type`, and `print`,
/// which logs. They have no files, no OS, no `io`, no `require`, `load`, `dofile` or `loadfile`,
/// no `pcall`, and cannot keep globals from one run to the next. Each run may take a million Lua
/// instructions, and all of them together 32 MB. Besides, they have:
///
/// | function | |
/// |---|---|
/// | `variable(name)` | a number, boolean or text; 0 when it is unset |
/// | `set_variable(name, value)` | `nil` takes back what play has set |
/// | `add_variable(name, amount)` | adds to the number, and gives the sum |
/// | `quest_state(name)` | "Unassigned", "Active", "Success", "Failure", "Abandoned", "Grantable",
/// "ReturnToNPC" | | `set_quest_state(name, state)` | one of those names | | `has_quest(name)` |
/// whether the quest log holds it | | `quest_field(name, field)` | as `variable` | |
/// `set_quest_field(name, field, value)` | as `set_variable` |
///
/// and every registered function, under its name.
class DialogueScripts {
 public:
  struct State;

  explicit DialogueScripts(Dialogue& dialogue);
  ~DialogueScripts();
  DialogueScripts(const DialogueScripts&) = delete;
  DialogueScripts& operator=(const DialogueScripts&) = delete;

  /// Makes `function` callable as `name`, in place of any function registered by that name before.
  /// Throws `Error` for a name that the sandbox gives to one of its own.
  void Register(std::string name, ScriptFunction function);
  bool IsRegistered(std::string_view name) const;

  /// Whether the condition holds: each piece between ';' must give true or a number other than
  /// 0, and an empty piece holds. A piece that fails is logged as an error, and does not hold.
  bool IsTrue(std::string_view condition);

  /// Runs the statements. Returns false, and logs an error, when they fail; what they did before
  /// that stays done.
  bool Run(std::string_view script);

  /// The first syntax error of a condition or script, or the empty text. Needs no world.
  static std::string CheckCondition(std::string_view condition);
  static std::string CheckScript(std::string_view script);

 private:
  State& GetState();

  std::unique_ptr<State> state;  ///< Its Lua is made on first use.
};

namespace detail {

template <class T>
struct ScriptSignature : ScriptSignature<decltype(&T::operator())> {};
template <class R, class... A>
struct ScriptSignature<R (*)(A...)> {
  using Result = R;
  using Arguments = std::tuple<std::remove_cvref_t<A>...>;
};
template <class C, class R, class... A>
struct ScriptSignature<R (C::*)(A...)> : ScriptSignature<R (*)(A...)> {};
template <class C, class R, class... A>
struct ScriptSignature<R (C::*)(A...) const> : ScriptSignature<R (*)(A...)> {};

template <class T>
T ScriptArgument(ScriptArguments arguments, std::size_t index) {
  const ScriptValue value = index < arguments.size() ? arguments[index] : ScriptValue();
  if constexpr (std::is_same_v<T, ScriptValue>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    return value.AsBool();
  } else if constexpr (std::is_same_v<T, int>) {
    return value.AsInt();
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(value.AsNumber());
  } else {
    static_assert(std::is_same_v<T, std::string>, "a script argument is a number, bool or text");
    return value.AsString();
  }
}

template <class Function, class... A, std::size_t... Index>
Value CallWithScriptArguments(Function& function, ScriptArguments arguments, std::tuple<A...>*,
                              std::index_sequence<Index...>) {
  using Result = decltype(function(ScriptArgument<A>(arguments, Index)...));
  if constexpr (std::is_void_v<Result>) {
    function(ScriptArgument<A>(arguments, Index)...);
    return {};
  } else if constexpr (std::is_same_v<Result, ScriptValue>) {
    return function(ScriptArgument<A>(arguments, Index)...).Raw();
  } else {
    return Value(function(ScriptArgument<A>(arguments, Index)...));
  }
}

}  // namespace detail

/// A `ScriptFunction` from a function of plain arguments: each of `double`, `float`, `int` (cut
/// towards zero), `bool`, `std::string` or `ScriptValue`, and a result of one of those, `Value` or
/// `void`. `MakeScriptFunction([](const std::string& item) { return Count(item); })`.
template <class Function>
ScriptFunction MakeScriptFunction(Function function) {
  using Arguments = typename detail::ScriptSignature<Function>::Arguments;
  return [function = std::move(function)](ScriptArguments arguments) mutable {
    return detail::CallWithScriptArguments(
        function, arguments, static_cast<Arguments*>(nullptr),
        std::make_index_sequence<std::tuple_size_v<Arguments>>());
  };
}

/// The same for a method of an object, which must still live when a script calls it: a call after
/// its owner is gone fails the script.
template <class Owner, class Result, class... A>
ScriptFunction MakeScriptFunction(Owner* owner, Result (Owner::*method)(A...)) {
  return MakeScriptFunction([owner = Ref<Owner>(owner), method](A... arguments) -> Result {
    if (!owner) throw Error("its owner is gone");
    return (owner.Get()->*method)(std::forward<A>(arguments)...);
  });
}

}  // namespace engine
