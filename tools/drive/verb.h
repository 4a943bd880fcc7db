#pragma once

// The words of a journey. Each group has a file in verbs/, which ends with
//
//     const bool kIsAdded = AddGameVerbs({{"tap", Tap}, {"drag", Drag}});
//
// A name with a dot, such as "server.start", lands in a table. A verb fails by throwing.

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "engine/base/fields/value.h"

namespace tools {
class ScriptedGame;
}

namespace drive {

class Journey;

/// What a script has passed to a verb, counted from 0.
struct Arguments {
  /// Null for one that was left out.
  engine::Value operator[](std::size_t index) const;
  std::string Text(std::size_t index) const { return (*this)[index].AsString(); }
  double Number(std::size_t index, double fallback) const;

  engine::Value::List values;
};

/// Runs in the game's process. It may look at the game and push input, but never call into it.
using GameVerb = std::function<engine::Value(tools::ScriptedGame&, const Arguments&)>;
/// Runs in the script's process, also while no game does.
using ScriptVerb = std::function<engine::Value(Journey&, const Arguments&)>;

std::map<std::string, GameVerb>& GameVerbs();
std::map<std::string, ScriptVerb>& ScriptVerbs();

bool AddGameVerbs(std::initializer_list<std::pair<const std::string, GameVerb>> verbs);
bool AddScriptVerbs(std::initializer_list<std::pair<const std::string, ScriptVerb>> verbs);

}  // namespace drive
