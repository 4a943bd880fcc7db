#include "tools/content/pipeline/string_tables.h"

#include <set>

#include "engine/assets/localization.h"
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
    if (PlaceholdersOf(text) != PlaceholdersOf(texts.begin()->second)) {
      throw Error("its languages differ in their placeholders");
    }
  }
}

void AddEntry(Table& table, const std::string& key, const Entry& entry) {
  const Entry& kept = table.try_emplace(key, entry).first->second;
  if (kept.texts != entry.texts) throw Error("{} has other texts for it", SourcePlace(kept.source));
}

Value DocumentOf(const Table& table) {
  Value::Members entries;
  for (const auto& [key, entry] : table) entries.emplace_back(key, entry.texts);
  return Value::Members{{"$type", "StringTable"}, {"entries", std::move(entries)}};
}

}  // namespace

void MergeStringTables(Output& output, Report& report) {
  std::map<std::string, Table> tables;
  for (const std::string& file : output.Names()) {
    const auto topic = engine::AssetInFile(file);
    const auto table = topic ? TableOf(*topic) : std::nullopt;
    if (!table) continue;

    const std::string source = output.files.at(file).source;
    report.Attempt(source, [&] {
      const std::vector<std::string> codes = LanguageCodes(output);
      const Value document = output.ReadAsset(*topic);
      for (const auto& member : document.AsRecord()) {
        engine::ReadAt(member.first, [&] {
          CheckTexts(member.second, codes);
          AddEntry(tables[*table], member.first, {member.second, source});
        });
      }
    });
    output.files.erase(file);
  }
  for (const auto& [name, table] : tables) output.AddAsset(name, DocumentOf(table), name);
}

}  // namespace content
