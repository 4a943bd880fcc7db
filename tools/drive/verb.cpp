/*
 * Reads a script's arguments, giving null or a fallback for those left out, and owns the two
 * tables of verbs that the files of verbs fill.
 */
#include "tools/drive/verb.h"

namespace drive {

engine::Value Arguments::operator[](std::size_t index) const {
  return index < values.size() ? values[index] : engine::Value();
}

double Arguments::Number(std::size_t index, double fallback) const {
  const engine::Value value = (*this)[index];
  return value.IsNull() ? fallback : value.AsNumber();
}

// Made at the first call, so static initialisers in other files can add to it in whatever order
// they run.
std::map<std::string, GameVerb>& GameVerbs() {
  static std::map<std::string, GameVerb> verbs;
  return verbs;
}

std::map<std::string, ScriptVerb>& ScriptVerbs() {
  static std::map<std::string, ScriptVerb> verbs;
  return verbs;
}

// A name already in the table keeps its first verb, since insert does not overwrite.
bool AddGameVerbs(std::initializer_list<std::pair<const std::string, GameVerb>> verbs) {
  GameVerbs().insert(verbs);
  return true;
}

bool AddScriptVerbs(std::initializer_list<std::pair<const std::string, ScriptVerb>> verbs) {
  ScriptVerbs().insert(verbs);
  return true;
}

}  // namespace drive
