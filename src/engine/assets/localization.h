#pragma once

#include <compare>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/asset.h"
#include "engine/base/objects/signal.h"
#include "engine/scene/system.h"

namespace engine {

struct Language {
  static void Describe(Fields<Language>& fields);

  std::string code;  ///< "ru".
  std::string name;  ///< In the language itself.
};

/// The asset "strings/languages". The first language is the default.
struct LanguageList : Asset {
  static constexpr std::string_view kName = "strings/languages";
  static void Describe(Fields<LanguageList>& fields);

  std::vector<Language> languages;
};

/// The asset "strings/<Table>".
struct StringTable : Asset {
  using Texts = std::map<std::string, std::string, std::less<>>;  ///< By language code.

  static std::string AssetNameOf(std::string_view table) { return "strings/" + std::string(table); }
  static void Describe(Fields<StringTable>& fields);

  std::map<std::string, Texts, std::less<>> entries;  ///< By key.
};

/// A lookup that found no text, and so showed its key.
struct MissingText {
  auto operator<=>(const MissingText&) const = default;

  std::string table;
  std::string key;
  std::string language;
};

/// The selected language, and the texts in it. Without content there is only English.
class Localization : public System {
 public:
  const std::vector<Language>& Languages() const;

  /// The code of the selected language.
  const std::string& SelectedLanguage() const;
  /// A code that no language has changes nothing.
  void SelectLanguage(std::string_view code);

  /// The entry's text in the selected language, or none.
  const std::string* Find(std::string_view table, std::string_view key) const;

  /// Each key that `Translate` has shown as itself, for want of a text in the language then.
  const std::set<MissingText>& Missing() const { return missing; }
  void NoteMissing(std::string_view table, std::string_view key);

  Signal<> onLanguageChanged;

 private:
  std::string selected;  ///< Empty for the default.
  std::set<MissingText> missing;
};

/// `text` with each `{0}`, `{1}` replaced. A placeholder without an argument stays as it is.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> arguments);

/// The text of `key` in the selected language, with its placeholders filled. A key without an entry
/// shows as itself, and is noted among the `Missing`.
std::string Translate(std::string_view table, std::string_view key,
                      const std::vector<std::string>& arguments = {});

/// `Translate("UI", "NeedLevel", 5)`.
template <class... Args>
  requires(sizeof...(Args) > 0 && !(std::is_same_v<Args, std::vector<std::string>> || ...))
std::string Translate(std::string_view table, std::string_view key, const Args&... arguments) {
  return Translate(table, key, std::vector<std::string>{fmt::to_string(arguments)...});
}

}  // namespace engine
