/*
 * Joins what play changes, the variables and the quests, with the authored database, the scripts
 * and the conversation runner. Variables set in play lie over the authored ones, which stay
 * untouched. The database is looked up at first need, so code that reads authored data goes
 * through `Database()` and not the field. A save holds only the changed variables and the quest
 * log, and relies on the database for the rest.
 */
#include "engine/dialogue/dialogue.h"

#include "engine/assets/assets.h"
#include "engine/base/fields/fields.h"

namespace engine {
namespace {

/// What the save string holds, as `Dialogue::Describe` lists it.
struct Saved {
  // These names must match those in `Dialogue::Describe`: that one writes the string, and this one
  // reads it back.
  static void Describe(Fields<Saved>& fields) {
    fields.Optional("variables", &Saved::variables);
    fields.Optional("quests", &Saved::quests);
  }

  ScriptValues variables;
  QuestLog quests;
};

}  // namespace

// The runner keeps the reference to this object, which therefore must not move in memory.
Dialogue::Dialogue()
    : scripts(std::make_unique<DialogueScripts>(*this)),
      runner(std::make_unique<ConversationRunner>(*this)) {}

Dialogue::~Dialogue() = default;

void Dialogue::Describe(Fields<Dialogue>& fields) {
  fields.Optional("variables", &Dialogue::variables);
  fields.Optional("quests", &Dialogue::quests);
}

const DialogueDatabase* Dialogue::Database() {
  if (!isDatabaseChosen) {
    // Set before the lookup, so that a missing database is remembered too and not looked for
    // again.
    isDatabaseChosen = true;
    if (GetSystem<Assets>().Contains(DialogueDatabase::kName)) {
      SetDatabase(LoadAsset<DialogueDatabase>(DialogueDatabase::kName));
    }
  }
  return database.Get();
}

void Dialogue::SetDatabase(Ref<DialogueDatabase> value) {
  // Setting none counts as a choice as well, and keeps `Database` from loading the default asset
  // later.
  isDatabaseChosen = true;
  database = value;
  quests.SetAuthored(database ? database->quests : std::vector<QuestEntry>());
}

ScriptValue Dialogue::Variable(std::string_view name) {
  if (const auto found = variables.find(name); found != variables.end()) {
    return ScriptValue(found->second);
  }
  const DialogueDatabase* authored = Database();
  return authored ? ScriptValue(authored->variables, name) : ScriptValue();
}

void Dialogue::SetVariable(std::string_view name, Value value) {
  if (value.IsList() || value.IsRecord()) {
    throw Error("the variable \"{}\" can hold a number, a boolean or a text", name);
  }
  if (value.IsNull()) {
    // Null takes away the value set in play, so that `Variable` reads the authored one again.
    if (const auto found = variables.find(name); found != variables.end()) variables.erase(found);
    return;
  }
  variables.insert_or_assign(std::string(name), std::move(value));
}

QuestLog& Dialogue::Quests() {
  // Called for its effect: the first lookup hands the authored quests to the log.
  Database();
  return quests;
}

void Dialogue::RegisterFunction(std::string name, ScriptFunction function) {
  scripts->Register(std::move(name), std::move(function));
}

bool Dialogue::IsRegistered(std::string_view name) const { return scripts->IsRegistered(name); }

bool Dialogue::IsTrue(std::string_view condition) { return scripts->IsTrue(condition); }

bool Dialogue::RunScript(std::string_view script) { return scripts->Run(script); }

std::string Dialogue::GetSaveString() const {
  // The two signs can only stand inside JSON strings, where an escape means the same.
  std::string text;
  for (const char character : ToJson(*this)) {
    if (character == '\'' || character == '$') {
      text += fmt::format("\\u{:04x}", static_cast<int>(character));
    } else {
      text += character;
    }
  }
  return text;
}

void Dialogue::ApplySaveString(std::string_view text) {
  Saved saved = text.empty() ? Saved() : FromJson<Saved>(text);
  // Checked while still in a local, so that a bad value throws before the running state is
  // touched.
  for (const auto& [name, value] : saved.variables) {
    if (value.IsList() || value.IsRecord() || value.IsNull()) {
      throw Error("the saved variable \"{}\" is no number, boolean or text", name);
    }
  }
  variables = std::move(saved.variables);
  quests.Restore(std::move(saved.quests));
}

// Needs no check for a running conversation, as `End` does nothing without one.
void Dialogue::BeforeSceneChange() { runner->End(); }

}  // namespace engine
