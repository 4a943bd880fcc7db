#pragma once

#include <string>
#include <string_view>

#include "engine/base/fields/fields_fwd.h"
#include "engine/dialogue/quest_log.h"
#include "engine/dialogue/script_value.h"
#include "engine/scene/system.h"

namespace engine {

/// What conversations and quests remember: the script variables and the quest log.
class Dialogue : public System {
 public:
  static void Describe(Fields<Dialogue>& fields);

  ScriptValue Variable(std::string_view name) const { return {variables, name}; }
  /// `value` is a number, a boolean or a text.
  void SetVariable(std::string_view name, Value value);

  QuestLog& Quests() { return quests; }

  /// All that has changed in play, as JSON without a literal apostrophe or dollar sign.
  std::string GetSaveString() const;

  /// Replaces that with what `text` holds; the empty text holds nothing. The text is parsed, never
  /// run. Throws `Error` for one that is unreadable, and changes nothing then.
  void ApplySaveString(std::string_view text);

  /// Goes back to what was authored.
  void Reset() { ApplySaveString(""); }

 private:
  ScriptValues variables;
  QuestLog quests;
};

inline Dialogue& GetDialogue() { return GetSystem<Dialogue>(); }
inline QuestLog& GetQuestLog() { return GetDialogue().Quests(); }

}  // namespace engine
