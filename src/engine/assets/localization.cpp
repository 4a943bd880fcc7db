/*
 * Looks texts up by table, key and language, and fills in their placeholders. Translate asks Find,
 * which reads the table's asset; it then fills the text, or notes the key as missing and returns
 * it with the arguments unused. Find and NoteMissing both go by SelectedLanguage, so a new
 * selection counts from the next lookup on.
 */
#include "engine/assets/localization.h"

#include <charconv>

#include "engine/assets/assets.h"
#include "engine/base/fields/fields.h"

namespace engine {

ENGINE_REGISTER(LanguageList);
ENGINE_REGISTER(StringTable);

void Language::Describe(Fields<Language>& fields) {
  fields.Required("code", &Language::code);
  fields.Required("name", &Language::name);
}

void LanguageList::Describe(Fields<LanguageList>& fields) {
  fields.Required("languages", &LanguageList::languages);
}

void StringTable::Describe(Fields<StringTable>& fields) {
  fields.Required("entries", &StringTable::entries);
}

const std::vector<Language>& Localization::Languages() const {
  static const std::vector<Language> kOnlyEnglish = {{"en", "English"}};
  if (!GetSystem<Assets>().Contains(LanguageList::kName)) return kOnlyEnglish;
  return LoadAsset<LanguageList>(LanguageList::kName)->languages;
}

const std::string& Localization::SelectedLanguage() const {
  // An empty selection follows the first language in the list. For an empty list, at(0) throws
  // std::out_of_range.
  return selected.empty() ? Languages().at(0).code : selected;
}

void Localization::SelectLanguage(std::string_view code) {
  const auto hasCode = [&](const Language& language) { return language.code == code; };
  // Choosing the default while nothing is selected ends here too: the selection stays empty and no
  // signal goes out.
  if (code == SelectedLanguage() || std::ranges::none_of(Languages(), hasCode)) return;
  selected = code;
  onLanguageChanged();
}

const std::string* Localization::Find(std::string_view table, std::string_view key) const {
  const std::string name = StringTable::AssetNameOf(table);
  if (!GetSystem<Assets>().Contains(name)) return nullptr;
  const auto& entries = LoadAsset<StringTable>(name)->entries;
  const auto entry = entries.find(key);
  if (entry == entries.end()) return nullptr;
  // No other language is tried: a key with only an "en" text gives null while "ru" is selected.
  const auto text = entry->second.find(SelectedLanguage());
  return text == entry->second.end() ? nullptr : &text->second;
}

void Localization::NoteMissing(std::string_view table, std::string_view key) {
  if (key.empty()) return;
  MissingText text{std::string(table), std::string(key), SelectedLanguage()};
  if (!missing.contains(text)) missing.insert(std::move(text));
}

std::string FillPlaceholders(std::string_view text, std::span<const std::string> arguments) {
  std::string result;
  const char* const end = text.data() + text.size();
  for (const char* next = text.data(); next != end; ++next) {
    if (*next == '{') {
      std::size_t index = 0;
      // In "Need {0}" this reads 0 and stops at the closing brace. "{x}", "{-1}" and a last "{"
      // hold no number, so they are copied as they stand.
      const auto [close, error] = std::from_chars(next + 1, end, index);
      if (error == std::errc() && close != end && *close == '}' && index < arguments.size()) {
        result += arguments[index];
        // The loop's own step then passes the brace. The inserted argument is not scanned, so
        // braces in it stay.
        next = close;
        continue;
      }
    }
    result += *next;
  }
  return result;
}

std::string Translate(std::string_view table, std::string_view key,
                      const std::vector<std::string>& arguments) {
  auto& localization = GetSystem<Localization>();
  const std::string* text = localization.Find(table, key);
  if (!text) localization.NoteMissing(table, key);
  return text ? FillPlaceholders(*text, arguments) : std::string(key);
}

}  // namespace engine
