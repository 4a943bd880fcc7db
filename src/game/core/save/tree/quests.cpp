/*
 * Swaps quotes and backslashes on the way in and back, in a copy, on the way out.
 */
#include "game/core/save/tree/quests.h"

#include "engine/base/fields/fields.h"

namespace core::save {

void Quests::Describe(engine::Fields<Quests>& fields) { fields.Optional("value", &Quests::value); }

std::string Quests::Value() const {
  std::string text = value;
  std::ranges::replace(text, '\'', '"');
  std::ranges::replace(text, '$', '\\');
  return text;
}

void Quests::SetValue(std::string text) {
  value = std::move(text);
  std::ranges::replace(value, '"', '\'');
  std::ranges::replace(value, '\\', '$');
  // Comes after the swaps, so the stored form is recorded: `{"a"}` goes out as `{'a'}`.
  RecordUpload(PATH(), engine::ToJson(*this));
}

}  // namespace core::save
