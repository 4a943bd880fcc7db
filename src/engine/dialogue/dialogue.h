#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/objects/signal.h"
#include "engine/dialogue/conversation.h"
#include "engine/dialogue/database.h"
#include "engine/dialogue/quest_log.h"
#include "engine/dialogue/script_value.h"
#include "engine/dialogue/scripts.h"
#include "engine/scene/system.h"

namespace engine {

/// Conversations and what they remember: the dialogue database, the script variables, the quest
/// log, the scripts that read and change them, and the conversation that runs.
///
/// The game reaches it through `GetDialogue()`. Lua stays in here: callers hand over texts and
/// plain values.
class Dialogue : public System {
 public:
  Dialogue();
  ~Dialogue() override;

  /// Only what play has changed: the format of the save string.
  static void Describe(Fields<Dialogue>& fields);

  // The database.

  /// The asset "dialogue/database", loaded the first time anything here needs it; none when the
  /// content has none.
  const DialogueDatabase* Database();
  /// Uses `database` in its place. The quest log takes its quests, and what play has changed stays.
  void SetDatabase(Ref<DialogueDatabase> database);

  // Variables.

  /// What play has set, or else what the database gives, or else unset, which reads 0.
  ScriptValue Variable(std::string_view name);
  /// `value` is a number, a boolean or a text; null takes back what play has set. Throws `Error`
  /// for a list or record. Raises nothing.
  void SetVariable(std::string_view name, Value value);

  QuestLog& Quests();

  // Scripts.

  /// Lets conditions and scripts call `function` as `name()`, in place of any function registered
  /// by that name before. The functions stay until the world ends. Throws `Error` for a name of
  /// the sandbox's own, such as "variable" (see `DialogueScripts`).
  void RegisterFunction(std::string name, ScriptFunction function);
  /// The same for a function of plain arguments; see `MakeScriptFunction`.
  template <class Function>
    requires(!std::is_convertible_v<Function, ScriptFunction>)
  void RegisterFunction(std::string name, Function function) {
    RegisterFunction(std::move(name), MakeScriptFunction(std::move(function)));
  }
  /// `RegisterFunction("Reward", this, &Rewards::Reward)`.
  template <class Owner, class Result, class... Arguments>
  void RegisterFunction(std::string name, Owner* owner, Result (Owner::*method)(Arguments...)) {
    RegisterFunction(std::move(name), MakeScriptFunction(owner, method));
  }
  bool IsRegistered(std::string_view name) const;

  /// A condition of the database: pieces split at ';' that must all hold; the empty condition
  /// holds. A piece that fails logs an error and does not hold. See `DialogueScripts`.
  bool IsTrue(std::string_view condition);
  /// Runs a script of the database. Returns false, and logs an error, when it fails.
  bool RunScript(std::string_view script);

  // Conversations.

  ConversationRunner& Conversation() { return *runner; }
  bool IsConversationActive() const { return runner->IsActive(); }
  /// Starts a conversation without a trigger, with no owner. See `ConversationRunner::Start`.
  bool StartConversation(std::string_view title, Ref<Node> actor = nullptr,
                         Ref<Node> conversant = nullptr) {
    return runner->Start(title, actor, conversant, nullptr);
  }

  /// With the actor node that the conversation was started with, or none; before the owner hears
  /// it.
  Signal<Ref<Node>> onConversationStart;
  /// Each time an entry is reached, after its script has run.
  Signal<const DialogueEntry&> onLine;
  /// After the owner has heard it.
  Signal<Ref<Node>> onConversationEnd;

  // The save.

  /// All that has changed in play, as JSON without a literal apostrophe or dollar sign.
  std::string GetSaveString() const;

  /// Replaces that with what `text` holds; the empty text holds nothing. The text is parsed, never
  /// run. Throws `Error` for one that is unreadable, and changes nothing then.
  void ApplySaveString(std::string_view text);

  /// Goes back to what was authored.
  void Reset() { ApplySaveString(""); }

 private:
  void BeforeSceneChange() override;

  ScriptValues variables;  ///< What play has set.
  QuestLog quests;
  Ref<DialogueDatabase> database;
  bool isDatabaseChosen = false;  ///< Whether `database` has been looked for, or set.
  std::unique_ptr<DialogueScripts> scripts;
  std::unique_ptr<ConversationRunner> runner;
};

inline Dialogue& GetDialogue() { return GetSystem<Dialogue>(); }
inline QuestLog& GetQuestLog() { return GetDialogue().Quests(); }

}  // namespace engine
