/*
 * Checks the rules that span a whole content tree: ids must lie in the range of their longest
 * matching prefix, each recipe needs an object that offers it, and each item should come from
 * somewhere. A small workshop that passes every rule is the base. Each case replaces some of its
 * files, compiles, and compares the complete lists of problems and warnings, so an extra message
 * fails the test as well.
 */
#include "tests/tools/content/compiler_test.h"

namespace content {
namespace {

/// A log that a tree yields, and a bench that makes planks of it. The tree's id lies outside the
/// range of "objects/", but inside that of its longer prefix.
const std::map<std::string, std::string> kWorkshop = {
    {"strings/languages.lua",
     R"(return LanguageList { languages = { { code = "en", name = "English" } } })"},
    {"strings/Items/all.lua", R"(return { Log = { en = "Log" }, Plank = { en = "Plank" } })"},
    {"strings/Builds/all.lua", R"(return { Tree = { en = "Tree" }, Bench = { en = "Bench" } })"},
    {"icons/log.svg",
     R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect width="8" height="8"/></svg>)"},
    {"_ids.lua", R"(return { { prefix = "items/", first = 1, last = 9 },
        { prefix = "recipes/bench/", first = 100, last = 199 },
        { prefix = "objects/", first = 0, last = 99 }, { prefix = "objects/tree", first = 100, last = 109 } })"},
    {"items.lua", R"(
        local function item(id, key) return Item { id = id, nameItem = key, icon = "icons/log",
          itemType = "Resources", maxCountOnSlot = 10, convertTrash = "items/plank" } end
        return assets { log = item(1, "Log"), plank = item(2, "Plank") })"},
    {"recipes/bench.lua", R"(return assets { plank = RecipeData { id = 100,
        result = { item = "items/plank", count = 1 }, resurces = { { item = "items/log", count = 1 } } } })"},
    {"objects/tree.lua", R"(return ObjectData { id = 100, nameBuild = "Tree",
        resurces = { resurces = { { resurce = "items/log", minCount = 1, maxCount = 2 } } } })"},
    {"objects/bench.lua", R"(return ObjectData { id = 10, nameBuild = "Bench", canCraft = true,
        recipes = { "recipes/bench/plank" } })"},
};

using CatalogueRulesTest = tests::CompilerTest;

TEST_F(CatalogueRulesTest, FailOnWrongIdsAndRecipesOfNoStationAndWarnOfItemsThatNothingYields) {
  // `change` maps a path to the whole new text of that file, not to a patch, so a case must repeat
  // the parts it wants to keep.
  struct Case {
    std::map<std::string, std::string> change;
    std::string problem, warning;  ///< Empty for none.
  };
  // In the second case the nail's id 101 is inside 100-199, so the only mistake is that the bench
  // offers just the plank. The tree's id 99 would fit "objects/" with 0-99, but the longer prefix
  // "objects/tree" decides. Where the range for recipes is dropped, "objects/" grows to 999 so
  // that the tree's 100 stays covered and one problem remains. Without the tree's yield only the
  // log is warned of, because the plank is still the result of a recipe.
  const Case cases[] = {
      {{}, "", ""},
      {{{"recipes/bench.lua",
         R"(return assets { plank = RecipeData { id = 100, result = { item = "items/plank", count = 1 } },
                            nail = RecipeData { id = 101, result = { item = "items/plank", count = 2 } } })"}},
       "content/recipes/bench.lua: no kind of object offers the recipe recipes/bench/nail",
       ""},
      {{{"objects/tree.lua", R"(return ObjectData { id = 99, nameBuild = "Tree",
            resurces = { resurces = { { resurce = "items/log", minCount = 1, maxCount = 2 } } } })"}},
       "content/objects/tree.lua: objects/tree has the id 99, outside 100-109, the range of "
       "\"objects/tree\" in _ids.lua; 100 is free",
       ""},
      {{{"_ids.lua", R"(return { { prefix = "items/", first = 1, last = 9 },
            { prefix = "objects/", first = 0, last = 999 } })"}},
       "content/recipes/bench.lua: recipes/bench/plank has the id 100, but no range in _ids.lua "
       "covers it",
       ""},
      {{{"objects/tree.lua", R"(return ObjectData { id = 100, nameBuild = "Tree" })"}},
       "",
       "content/items.lua: nothing yields the item items/log"},
      // What a kind costs is no yield, even where its list is shaped like one.
      {{{"objects/tree.lua", R"(return ObjectData { id = 100, nameBuild = "Tree",
            buildResurces = { resurces = { { resurce = "items/log", minCount = 1, maxCount = 1 } } } })"}},
       "",
       "content/items.lua: nothing yields the item items/log"},
      // The game puts rubbish into bags by itself.
      {{{"objects/tree.lua", R"(return ObjectData { id = 100, nameBuild = "Tree" })"},
        {"items.lua", R"(return assets { log = Item { id = 1, nameItem = "Log", icon = "icons/log",
            itemType = "Trash", maxCountOnSlot = 1, countGarbageSort = 1 }, plank = Item { id = 2,
            nameItem = "Plank", icon = "icons/log", itemType = "Resources", maxCountOnSlot = 10,
            convertTrash = "items/plank" } })"}},
       "",
       ""},
  };
  for (const Case& test : cases) {
    // Clears the files of the case before, so that its changes do not leak into this one. The
    // workshop must be written first, as the change overwrites files of the same path.
    remove_all(folders.source);
    Write(kWorkshop);
    Write(test.change);
    const CompileResult result = Compile();
    const auto lines = [](const std::string& line) {
      // An empty text has to become an empty list; as a list it would hold one empty line and
      // match nothing.
      return line.empty() ? engine::Problems{} : engine::Problems{line};
    };
    EXPECT_EQ(result.problems, lines(test.problem));
    EXPECT_EQ(result.warnings, lines(test.warning));
  }
}

}  // namespace
}  // namespace content
