/*
 * Builds letters to the player and translates their text on request, so a stored letter keeps its
 * key and follows the language.
 */
#include "game/core/records/letter.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"

namespace core {

void Letter::Describe(engine::Fields<Letter>& fields) {
  fields.Optional("text", &Letter::text);
  fields.Optional("typeLetter", &Letter::typeLetter);
  fields.Optional("items", &Letter::items);
  fields.Optional("questName", &Letter::questName);
  fields.Optional("isRead", &Letter::isRead);
}

Letter::Letter(std::string text, TypeLetter typeLetter, std::vector<core::FastItem> items,
               std::string questName)
    : text(std::move(text)),
      typeLetter(typeLetter),
      items(std::move(items)),
      questName(std::move(questName)) {}

std::string Letter::Text() const { return engine::Translate("Mail", text); }

// Leaves the original untouched; Mail::Read stores the copy in its place to make the mark last.
Letter Letter::GetReadedLetter() const {
  Letter copy = *this;
  copy.isRead = true;
  return copy;
}

}  // namespace core
