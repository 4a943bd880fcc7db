#include "tools/content/catalogue/catalogue_rules.h"

#include <map>
#include <optional>
#include <set>

#include "engine/assets/file_store.h"
#include "engine/base/fields/fields.h"
#include "engine/base/fields/type_info.h"
#include "tools/content/lua/script.h"
#include "tools/content/parallel.h"
#include "tools/content/pipeline/builder.h"
#include "tools/content/pipeline/output.h"
#include "tools/content/pipeline/report.h"
#include "tools/content/recipe.h"

namespace content {
namespace {

using engine::Error;
using engine::Value;

/// Without it, any id will do.
constexpr std::string_view kRangesSource = "_ids.lua";

/// The ids that the entries whose names start with `prefix` may take.
struct IdRange {
  static void Describe(engine::Fields<IdRange>& fields) {
    fields.Required("prefix", &IdRange::prefix);
    fields.Required("first", &IdRange::first);
    fields.Required("last", &IdRange::last);
  }

  std::string prefix;
  int first = 0;
  int last = 0;
};

enum class Catalogue { Items, Recipes, Kinds };

/// The types of the catalogues' entries.
const std::map<std::string_view, Catalogue, std::less<>> kEntryTypes = {
    {"Item", Catalogue::Items},
    {"FoodItem", Catalogue::Items},
    {"RecipeData", Catalogue::Recipes},
    {"ObjectData", Catalogue::Kinds},
};

/// The fields in which content hands items to the player, with the type that has them. A field of
/// no type is one of any record, typed or not.
constexpr std::pair<std::string_view, std::string_view> kYields[] = {
    {"RecipeData", "result"},        {"ObjectData", "resurces"}, {"ObjectData", "growResurces"},
    {"ObjectData", "minigResurces"}, {"", "startItems"},         {"", "convertTrash"},
};

/// The item types that the game hands out by itself: money, and the bags that rubbish goes into.
constexpr std::string_view kHandedOut[] = {"Money", "Trash"};

/// The field of a kind that lists the recipes it offers.
constexpr std::string_view kOffers = "recipes";

struct Entry {
  std::string name;
  std::string source;
  Catalogue catalogue = Catalogue::Items;
  Value document;
};

struct Catalogues {
  std::vector<Entry> entries;
  std::set<std::string> yielded;  ///< The names in a field that yields.
  std::set<std::string> offered;  ///< The recipes that kinds offer.
};

/// A change to the game's types must not turn these rules off without a word.
void CheckRuleTypes() {
  const std::vector<std::string_view> registered = engine::RegisteredTypeNames();
  const auto check = [&](std::string_view type) {
    if (type.empty() || std::ranges::binary_search(registered, type)) return;
    throw Error("the catalogue rules name the type {}, which is not registered", type);
  };
  for (const auto& [type, catalogue] : kEntryTypes) check(type);
  for (const auto& [type, field] : kYields) check(type);
}

bool IsYield(std::string_view type, std::string_view field) {
  return std::ranges::any_of(kYields, [&](const auto& yield) {
    return (yield.first.empty() || yield.first == type) && yield.second == field;
  });
}

/// Adds the strings of `value` that lie in a field that yields, or anywhere below one. `type` is
/// that of the nearest record that has one.
void AddYields(const Value& value, std::string_view type, bool isYield,
               std::set<std::string>& found) {
  if (value.IsString() && isYield) found.insert(value.AsString());
  if (value.IsList()) {
    for (const Value& each : value.AsList()) AddYields(each, type, isYield, found);
  }
  if (!value.IsRecord()) return;
  const Value* own = value.Find("$type");
  const std::string_view inner = own && own->IsString() ? std::string_view(own->AsString()) : type;
  for (const auto& [field, member] : value.AsRecord()) {
    AddYields(member, inner, isYield || IsYield(own ? inner : "", field), found);
  }
}

/// What one asset adds to the catalogues.
struct Part {
  std::optional<Entry> entry;
  std::set<std::string> yielded;
  std::set<std::string> offered;
};

Part ReadPart(const Output& output, const std::string& file, const std::string& name) {
  Part part;
  Value document = Value::Parse(output.Read(file));
  AddYields(document, "", false, part.yielded);
  part.yielded.erase(name);  // An item that decays into itself has to come from somewhere first.

  const Value* type = document.IsRecord() ? document.Find("$type") : nullptr;
  const auto found =
      type && type->IsString() ? kEntryTypes.find(type->AsString()) : kEntryTypes.end();
  if (found == kEntryTypes.end()) return part;
  if (const Value* offers = document.Find(kOffers); offers && offers->IsList()) {
    for (const Value& recipe : offers->AsList()) {
      if (recipe.IsString()) part.offered.insert(recipe.AsString());
    }
  }
  part.entry = Entry{name, output.files.at(file).source, found->second, std::move(document)};
  return part;
}

Catalogues Read(const Output& output) {
  std::vector<std::pair<std::string, std::string>> assets;
  for (const std::string& file : output.Names()) {
    if (const auto name = engine::AssetInFile(file)) assets.emplace_back(file, *name);
  }
  std::vector<Part> parts(assets.size());
  ParallelFor(assets.size(), [&](std::size_t index) {
    parts[index] = ReadPart(output, assets[index].first, assets[index].second);
  });

  Catalogues read;
  for (Part& part : parts) {
    if (part.entry) read.entries.push_back(std::move(*part.entry));
    read.yielded.merge(part.yielded);
    read.offered.merge(part.offered);
  }
  return read;
}

std::vector<IdRange> ReadRanges(Builder& builder) {
  const std::string source(kRangesSource);
  CachedJob job(builder, source, "");
  if (!job.Exists(Input::Kind::Source, source)) return {};
  std::vector<IdRange> ranges;
  engine::ReadAt(SourcePlace(source),
                 [&] { ranges = ReadRecipe<std::vector<IdRange>>(RunScript(job, source)); });
  return ranges;
}

/// The range with the longest prefix that `name` starts with, if any.
const IdRange* RangeOf(const std::vector<IdRange>& ranges, std::string_view name) {
  const IdRange* best = nullptr;
  for (const IdRange& range : ranges) {
    if (!name.starts_with(range.prefix)) continue;
    if (!best || range.prefix.size() > best->prefix.size()) best = &range;
  }
  return best;
}

/// Tells the lowest id of `range` that no entry of the catalogue has taken.
std::string FreeIdIn(const IdRange& range, const std::set<std::int64_t>& taken) {
  for (std::int64_t id = range.first; id <= range.last; ++id) {
    if (!taken.contains(id)) return fmt::format("{} is free", id);
  }
  return "none is free";
}

void CheckIds(const std::vector<Entry>& entries, const std::vector<IdRange>& ranges,
              Report& report) {
  std::map<Catalogue, std::set<std::int64_t>> taken;
  for (const Entry& entry : entries) {
    const Value* id = entry.document.Find("id");
    if (id && id->IsInteger()) taken[entry.catalogue].insert(id->AsInteger());
  }
  for (const Entry& entry : entries) {
    const Value* id = entry.document.Find("id");
    if (!id || !id->IsInteger()) continue;  // The entry's own fields say so.
    const IdRange* range = RangeOf(ranges, entry.name);
    if (!range) {
      report.Add(entry.source, fmt::format("{} has the id {}, but no range in {} covers it",
                                           entry.name, id->AsInteger(), kRangesSource));
    } else if (id->AsInteger() < range->first || id->AsInteger() > range->last) {
      report.Add(entry.source,
                 fmt::format("{} has the id {}, outside {}-{}, the range of \"{}\" in {}; {}",
                             entry.name, id->AsInteger(), range->first, range->last, range->prefix,
                             kRangesSource, FreeIdIn(*range, taken[entry.catalogue])));
    }
  }
}

bool IsHandedOut(const Entry& item) {
  const Value* type = item.document.Find("itemType");
  return type && type->IsString() && std::ranges::count(kHandedOut, type->AsString()) != 0;
}

}  // namespace

void CheckCatalogues(Builder& builder, const Output& output, Report& report) {
  CheckRuleTypes();
  const Catalogues catalogues = Read(output);
  std::vector<IdRange> ranges;
  report.Attempt(kRangesSource, [&] { ranges = ReadRanges(builder); });
  if (!ranges.empty()) CheckIds(catalogues.entries, ranges, report);
  for (const Entry& entry : catalogues.entries) {
    if (entry.catalogue == Catalogue::Recipes && !catalogues.offered.contains(entry.name)) {
      report.Add(entry.source, fmt::format("no kind of object offers the recipe {}", entry.name));
    }
    if (entry.catalogue == Catalogue::Items && !IsHandedOut(entry) &&
        !catalogues.yielded.contains(entry.name)) {
      report.Warn(entry.source, fmt::format("nothing yields the item {}", entry.name));
    }
  }
}

}  // namespace content
