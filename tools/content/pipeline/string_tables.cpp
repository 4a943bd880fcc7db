/*
 * Merges the topics of each string table into one asset, and finds keys that nothing uses. Merging
 * checks each entry against the language list, collects the entries by table and takes the topics
 * out of the output. It also gives the source of each key, which the search for unused keys needs
 * to place its warnings. That search compares the keys with those named by content and with the
 * string literals found by a small scanner for C++ source.
 */
#include "tools/content/pipeline/string_tables.h"

#include <set>

#include "engine/assets/localization.h"
#include "engine/platform/files.h"
#include "tools/content/pipeline/builder.h"
#include "tools/content/pipeline/output.h"
#include "tools/content/pipeline/report.h"
#include "tools/content/recipe.h"

namespace content {
namespace {

using engine::Error;
using engine::StringTable;
using engine::Value;

struct Entry {
  Value texts;
  std::string source;
};
using Table = std::map<std::string, Entry>;

/// "strings/UI" for "strings/UI/shop"; nothing for an asset that is no topic of a table.
std::optional<std::string> TableOf(std::string_view asset) {
  const std::string folder = StringTable::AssetNameOf("");
  // The search starts behind the folder, so the slash it finds is the one after the table's name.
  // "strings/UI" has none there and is passed over.
  const std::size_t end = asset.find('/', folder.size());
  if (!asset.starts_with(folder) || end == std::string_view::npos) return std::nullopt;
  return std::string(asset.substr(0, end));
}

std::vector<std::string> LanguageCodes(const Output& output) {
  std::vector<std::string> codes;
  const Value list = output.ReadAsset(engine::LanguageList::kName);
  for (const Value& language : list["languages"].AsList()) {
    codes.push_back(language["code"].AsString());
  }
  return codes;
}

// Looks for "{0}" to "{9}" exactly; other forms go unnoticed. As a set, "{1} of {0}" equals
// "{0}/{1}", so languages may order and repeat them freely.
std::set<int> PlaceholdersOf(std::string_view text) {
  constexpr int kMostArguments = 10;
  std::set<int> found;
  for (int index = 0; index < kMostArguments; ++index) {
    if (text.find(fmt::format("{{{}}}", index)) != std::string_view::npos) found.insert(index);
  }
  return found;
}

void CheckTexts(const Value& entry, const std::vector<std::string>& codes) {
  const auto texts = ReadRecipe<StringTable::Texts>(entry);
  for (const std::string& code : codes) {
    if (!texts.contains(code)) throw Error("it has no text in \"{}\"", code);
  }
  for (const auto& [code, text] : texts) {
    if (std::ranges::count(codes, code) == 0) throw Error("there is no language \"{}\"", code);
    // Comparing each with the first is enough to make them all equal.
    if (PlaceholdersOf(text) != PlaceholdersOf(texts.begin()->second)) {
      throw Error("its languages differ in their placeholders");
    }
  }
}

// Two topics may share a key if their texts are the same. The first entry is kept, and the error
// names its source.
void AddEntry(Table& table, const std::string& key, const Entry& entry) {
  const Entry& kept = table.try_emplace(key, entry).first->second;
  if (kept.texts != entry.texts) throw Error("{} has other texts for it", SourcePlace(kept.source));
}

Value DocumentOf(const Table& table) {
  Value::Members entries;
  for (const auto& [key, entry] : table) entries.emplace_back(key, entry.texts);
  return Value::Members{{"$type", "StringTable"}, {"entries", std::move(entries)}};
}

bool IsWordCharacter(char character) {
  // The cast matters, since `isalnum` is undefined for the negative values that a plain `char` may
  // have.
  return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

/// Where the literal that starts at `start` ends: at its closing quote, past escapes.
std::size_t EndOfQuoted(std::string_view code, std::size_t start) {
  const char quote = code[start];
  // For `"a\"b"` from 0, the position goes 1, 2, 4, 5, past the escaped quote. A line break also
  // ends the literal, so a stray quote spoils just its own line. A backslash at the very end would
  // step beyond the code, hence the `min`.
  std::size_t at = start + 1;
  while (at < code.size() && code[at] != quote && code[at] != '\n') at += code[at] == '\\' ? 2 : 1;
  return std::min(at, code.size());
}

/// Whether the `R"` at `at` opens a raw string literal, rather than ending a name.
bool OpensRawString(std::string_view code, std::size_t at) {
  // Walks back to the start of the word: `u8R"` has the prefix "u8" and opens a raw literal, while
  // `FOOR"` has "FOO" and does not.
  std::size_t start = at;
  while (start > 0 && IsWordCharacter(code[start - 1])) --start;
  const std::string_view prefix = code.substr(start, at - start);
  return prefix.empty() || prefix == "L" || prefix == "u" || prefix == "U" || prefix == "u8";
}

/// Adds the text of each string literal in C++ source, as written. Comments, character literals
/// and digit separators (1'000) are passed over.
void AddStringLiterals(std::string_view code, std::set<std::string>& literals) {
  constexpr std::size_t kEnd = std::string_view::npos;
  std::size_t at = 0;
  while (at < code.size()) {
    const std::string_view rest = code.substr(at);
    if (rest.starts_with("//")) {
      // Without a further line break this is `npos`, which ends the loop.
      at = code.find('\n', at);
    } else if (rest.starts_with("/*")) {
      at = code.find("*/", at + 2);
      // Adding 2 to `npos` would wrap round to 1 and scan the code again without end.
      if (at != kEnd) at += 2;
    } else if (rest.starts_with("R\"") && OpensRawString(code, at)) {
      const std::size_t open = code.find('(', at);
      if (open == kEnd) break;
      // For `R"x(a)x"` the delimiter is "x", so the literal ends at `)x"` and a plain quote inside
      // does not close it.
      const std::string close = fmt::format("){}\"", code.substr(at + 2, open - at - 2));
      const std::size_t end = code.find(close, open);
      if (end == kEnd) break;
      literals.emplace(code.substr(open + 1, end - open - 1));
      at = end + close.size();
    } else if (rest.front() == '"' ||
               (rest.front() == '\'' && (at == 0 || !IsWordCharacter(code[at - 1])))) {
      const std::size_t end = EndOfQuoted(code, at);
      // Character literals are skipped as a whole, so that the quote in `'"'` does not open a
      // string.
      if (rest.front() == '"') literals.emplace(code.substr(at + 1, end - at - 1));
      at = end + 1;
    } else {
      ++at;
    }
  }
}

std::set<std::string> StringLiteralsBelow(const std::filesystem::path& folder) {
  // An empty set instead would make every key that only code uses look unused.
  if (!is_directory(folder)) {
    throw Error("there is no folder {} with the game's code", folder.string());
  }
  std::set<std::string> literals;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() == ".h" || path.extension() == ".cpp") {
      AddStringLiterals(engine::ReadFile(path), literals);
    }
  }
  return literals;
}

}  // namespace

std::map<TextKey, std::string> MergeStringTables(Output& output, Report& report) {
  const std::string folder = StringTable::AssetNameOf("");
  std::map<std::string, Table> tables;
  std::map<TextKey, std::string> sources;
  for (const std::string& file : output.Names()) {
    const auto topic = engine::AssetInFile(file);
    const auto table = topic ? TableOf(*topic) : std::nullopt;
    if (!table) continue;

    const std::string source = output.files.at(file).source;
    report.Attempt(source, [&] {
      // Read within the attempt, so that a failure is reported for the topic instead of ending the
      // merge.
      const std::vector<std::string> codes = LanguageCodes(output);
      const Value document = output.ReadAsset(*topic);
      for (const auto& member : document.AsRecord()) {
        engine::ReadAt(member.first, [&] {
          CheckTexts(member.second, codes);
          AddEntry(tables[*table], member.first, {member.second, source});
          // Reached only when the entry passed both checks. The folder is cut off, so "strings/UI"
          // is noted as "UI"; for a shared key the first source stays.
          sources.try_emplace({table->substr(folder.size()), member.first}, source);
        });
      }
    });
    // Happens even if the topic had mistakes. The loop runs over a copy of the names, so erasing
    // does not disturb it.
    output.files.erase(file);
  }
  // A merged table comes from many sources, so its own name stands in for one.
  for (const auto& [name, table] : tables) output.AddAsset(name, DocumentOf(table), name);
  return sources;
}

void WarnOfUnusedKeys(const std::map<TextKey, std::string>& written, const std::set<TextKey>& used,
                      const std::filesystem::path& code, Report& report) {
  const std::set<std::string> literals = StringLiteralsBelow(code);
  for (const auto& [key, source] : written) {
    // A literal counts for its key in every table. A key that code puts together at run time has
    // no literal of its own and is warned of.
    if (used.contains(key) || literals.contains(key.second)) continue;
    report.Warn(source, fmt::format("neither content nor code uses the key \"{}\" of \"{}\"",
                                    key.second, key.first));
  }
}

}  // namespace content
