#include "engine/dialogue/dialogue.h"

#include "engine/base/fields/fields.h"

namespace engine {

void Dialogue::Describe(Fields<Dialogue>& fields) {
  fields.Optional("variables", &Dialogue::variables);
  fields.Optional("quests", &Dialogue::quests);
}

void Dialogue::SetVariable(std::string_view name, Value value) {
  variables[std::string(name)] = std::move(value);
}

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
  Dialogue saved = text.empty() ? Dialogue() : FromJson<Dialogue>(text);
  variables = std::move(saved.variables);
  quests.Restore(std::move(saved.quests));
}

}  // namespace engine
