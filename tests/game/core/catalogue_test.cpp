/*
 * Loads small catalogue assets from JSON text and checks what items, recipes and building kinds
 * answer about themselves. The fixture's `Make` adds the text under a new name and returns the
 * loaded asset; `Kind` and `StoneRecipe` put a few required members in front of the ones a test
 * passes. The earlier tests query the data for lookups, prices, rolls and levels. The `Checks`
 * tests gather the complaints of `Validate` through `ProblemsOf` and match a part of each one,
 * often from a table that pairs the members with the complaint they cause.
 */
#include "game/core/catalogue/all_object_data.h"
#include "game/core/catalogue/recipes_data.h"
#include "game/objects/garden/grow_garden_object.h"
#include "tests/game/core/catalogue_fixture.h"

namespace core {
namespace {

using engine::LoadAsset;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class CatalogueTest : public tests::CatalogueFixture {
 protected:
  // `members` follows a comma, so it must not be empty or begin with a comma of its own.
  template <class T>
  engine::Ref<T> Make(std::string_view members) {
    // Counts up before use, so the first asset is `made/1` and a second call can't load the first
    // one's text.
    const std::string name = fmt::format("made/{}", ++madeCount);
    Add(name, fmt::format(R"("$type": "{}", {})", engine::NameOf(typeid(T)), members));
    return LoadAsset<T>(name);
  }

  // Callers leave out `id` and `nameBuild`, which are already written here.
  engine::Ref<ObjectData> Kind(std::string members) {
    return Make<ObjectData>(R"("id": 5, "nameBuild": "Shed", )" + members);
  }

  // Every recipe made here has the id 1 and yields one stone, so tests tell them apart by asset
  // name.
  engine::Ref<RecipeData> StoneRecipe(std::string members) {
    return Make<RecipeData>(R"("id": 1, "result": {"item": "items/stone", "count": 1}, )" +
                            members);
  }

  // Goes through the base `Asset`, so one helper serves items, kinds, recipes and whole lists.
  // `Validate` writes into the list it is given, which starts empty here.
  static engine::Problems ProblemsOf(engine::Ref<engine::Asset> asset) {
    engine::Problems problems;
    asset->Validate(problems);
    return problems;
  }

  /// The members of an asset, and a part of the complaint about them.
  using BrokenRules = std::vector<std::pair<std::string, std::string>>;

  int madeCount = 0;
};

TEST_F(CatalogueTest, FindsItemsByTypeAndTrashBySize) {
  // Types are flags: a query for two of them finds the items of either, the hat as well as the
  // coat.
  EXPECT_THAT(ItemManager::Items()->GetItemsByType(ItemType::Head | ItemType::Body),
              ElementsAre(ItemOf(kHat), ItemOf(kCoat)));
  // An empty set of flags matches nothing, rather than everything.
  EXPECT_TRUE(ItemManager::Items()->GetItemsByType(ItemType::None).empty());
  EXPECT_EQ(ItemManager::Items()->GetHardMoney(), ItemOf(kCrystal));
  EXPECT_EQ(ItemOf(kWood)->ConvertTrashItem()->Count(), 1);

  AddItem("small", 1, R"("itemType": "Trash", "countGarbageSort": 3)", "trash");
  AddItem("large", 2, R"("itemType": "Trash", "countGarbageSort": 6)", "trash");
  AddItem("middle", 3, R"("itemType": "Trash", "countGarbageSort": 4)", "trash");
  const auto trash = Make<ItemsData>(R"("folder": "trash")");
  // Three kinds get `small`, whose size is exactly 3. Four get `large` with its 6 although
  // `middle` has exactly 4, so the closest size does not decide. Nine exceed all three sizes and
  // still get the largest.
  for (const auto& [kinds, id] : {std::pair{3, 1}, {4, 2}, {9, 2}}) {
    EXPECT_EQ(trash->GetItemTrash(kinds)->ID(), id);
  }
}

TEST_F(CatalogueTest, ARecipeScalesItsInputsAndDrawsBelowItsMaximum) {
  const auto recipe = StoneRecipe(R"("isUnlock": true, "productivity": {"min": 2, "max": 5},
      "resurces": [{"item": "items/wood", "count": 2}, {"item": "items/gold", "count": 1}])");
  // Three cycles multiply each input: 3 x 2 wood and 3 x 1 gold.
  EXPECT_EQ(ContentsOf(recipe->GetResurces(3)), (Contents{{kWood, 6}, {kGold, 3}}));
  EXPECT_TRUE(recipe->IsUnlockRecipe());

  // The maximum is left out of the range, so 2 to 5 gives 2, 3 or 4. With even chances, a hundred
  // draws miss one given value about twice in 10^18 runs, so the set is complete in practice.
  std::set<int> draws;
  for (int draw = 0; draw < 100; ++draw) draws.insert(recipe->Productivity());
  EXPECT_THAT(draws, ElementsAre(2, 3, 4));
}

TEST_F(CatalogueTest, ARollAddsUpRepeatsAndLeavesOutZeros) {
  // Five rolls of two picks at three wood each make 30, added up in a single entry. The pick range
  // 2 to 3 can give just 2, as its maximum is left out, while the equal bounds 3 and 3 give 3.
  const Resurces pool{true, 2, 3, {{3, 3, ItemOf(kWood)}}};
  EXPECT_EQ(ContentsOf(pool.GetResurces(5)->GetFastItems()), (Contents{{kWood, 30}}));

  // The wood's range of 0 to 1 can draw nothing but 0, so wood is missing from the result instead
  // of being listed with a count of 0.
  const Upgrade cost{{{0, 1, ItemOf(kWood)}, {2, 2, ItemOf(kStone)}, {1, 1, ItemOf(kGold)}}};
  EXPECT_EQ(ContentsOf(cost.GetResurces()), (Contents{{kStone, 2}, {kGold, 1}}));
}

TEST_F(CatalogueTest, AKindKnowsItsLimitsAndPrices) {
  const auto kind =
      Kind(R"("priceBuySlot": 100, "priceBuySlotFactor": 2, "countBuildOnLevelFarms": [
      {"levelFarm": 1, "count": 2}, {"levelFarm": 2, "count": 2}, {"levelFarm": 3, "count": 4}])");
  // Up to the free number the base price holds. Beyond it the factor applies once per step: 100 x
  // 2^(7 - 5) = 400. For 70 the product 100 x 2^65 does not fit an `int` and is held at its
  // maximum.
  EXPECT_EQ(kind->GetPriceUnlockBuild(3, 5), 100);
  EXPECT_EQ(kind->GetPriceUnlockBuild(7, 5), 400);
  EXPECT_EQ(kind->GetPriceUnlockBuild(70, 5), std::numeric_limits<int>::max());
  // Returns a level, not a count. Level 2 allows 2 like level 1, so the next rise comes at level
  // 3. With no higher count ahead, or from a level not listed, the answer is -1.
  EXPECT_EQ(kind->GetNextCountUPLevel(1), 3);
  EXPECT_EQ(kind->GetNextCountUPLevel(3), -1);
  EXPECT_EQ(kind->GetNextCountUPLevel(7), -1);
  EXPECT_EQ(kind->GetMaxCountInLevel(3), 4);
  // A level that is not in the list allows one building.
  EXPECT_EQ(kind->GetMaxCountInLevel(7), 1);
}

TEST_F(CatalogueTest, AStocksCapTellsItsLevel) {
  const auto stock = Kind(R"("itemTypes": ["Food", "Trash"], "stepCountOnStock": 50,
      "upgrades": [{}, {"resurces": [{"resurce": "items/wood"}]}, {}])");
  EXPECT_EQ(stock->ItemTypes(), ItemType::Food | ItemType::Trash);
  // The cap is turned into an index by its step: 100 / 50 - 1 = 1, the second upgrade, which costs
  // wood. At 150 the index is 2, the last upgrade, still to be had; at 200 it is 3, past the end.
  EXPECT_EQ(ContentsOf(stock->GetUpgradeStock(100)), (Contents{{kWood, 1}}));
  EXPECT_FALSE(stock->IsMaxUpgradeStock(150));
  EXPECT_TRUE(stock->IsMaxUpgradeStock(200));
}

TEST_F(CatalogueTest, AKindKnowsWhatItCanGive) {
  // The braces are doubled because the text passes through `fmt::format`, which fills in the name
  // of the recipe.
  const auto kind = Kind(fmt::format(R"("canCraft": true, "recipes": ["{}"], "isGrowObject": true,
      "growResurces": [{{}}, {{"resurces": [{{"resurce": "items/wood"}}]}}])",
                                     StoneRecipe(R"("levelBuild": 1)")->Name()));
  // Wood comes from a growth stage and stone from the recipe's result. Gold is in neither.
  EXPECT_TRUE(kind->IsContainsItem(ItemOf(kWood)));
  EXPECT_TRUE(kind->IsContainsItem(ItemOf(kStone)));
  EXPECT_FALSE(kind->IsContainsItem(ItemOf(kGold)));
  // The recipe asks for building level 1, so at level 0 the stone still needs an upgrade and at
  // level 1 it no longer does.
  EXPECT_TRUE(kind->IsContainsItemAndNeedUpdate(0, ItemOf(kStone)));
  EXPECT_FALSE(kind->IsContainsItemAndNeedUpdate(1, ItemOf(kStone)));
}

TEST_F(CatalogueTest, AnEmptyKindIsLoggedAndPassedOver) {
  // The null stands first, so the search has to get past it to reach the pile's kind.
  const auto kinds = Make<AllObjectData>(R"("datas": [null, "pile_kind"])");
  EXPECT_EQ(kinds->GetDataByID(1), LoadAsset<ObjectData>("pile_kind"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("CHECK ALL OBJECTS DATA!!!"));
}

TEST_F(CatalogueTest, ChecksItems) {
  EXPECT_THAT(ProblemsOf(ItemOf(kWood)), testing::IsEmpty());
  // `Contains` lets a row draw further complaints: the tool in the second row lacks a
  // `convertTrash` just as the last one does. The food row fails because `Make<Item>` writes the
  // plain type.
  for (const auto& [members, complaint] : BrokenRules{
           {R"("itemType": "Trash")", "stack to 1"},
           {R"("itemType": "Tool", "lifetimePerDay": 2)", "stack to 1"},
           {R"("itemType": "Hoverboard")", "lifetime above 0"},
           {R"("itemType": "Food")", "FoodItem"},
           {R"("itemType": "Tool")", "convertTrash"},
       }) {
    EXPECT_THAT(ProblemsOf(Make<Item>(R"("id": 1, "nameItem": "", )" + members)),
                Contains(HasSubstr(complaint)));
  }
  // One list breaks four rules: the ticket is there twice, no trash is listed, crystal comes
  // before gold, and colours are lacking. `ElementsAre` also fixes the order of the complaints.
  EXPECT_THAT(ProblemsOf(Make<ItemsData>(
                  R"("items": ["items/crystal", "items/gold", "items/ticket", "items/ticket"])")),
              ElementsAre(HasSubstr("share the id 3"), HasSubstr("Trash"),
                          HasSubstr("gold, crystal, ticket"), HasSubstr("no colour")));
}

TEST_F(CatalogueTest, ChecksSeeds) {
  const auto crop = Kind(R"("growResurces": [{}])");
  Add("plant", fmt::format(R"("components": [{{"$type": "GrowGardenObject", "data": "{}",
                              "stages": [{{"model": {{"$ref": "."}}}}]}}])",
                           crop->Name()));
  // A single match shows that the recipe does not repeat the complaint about the crop's
  // `growResurces`, which comes from the component below.
  EXPECT_THAT(ProblemsOf(StoneRecipe(R"("isSeed": true, "timesGrow": [5], "prefab": "plant")")),
              ElementsAre(HasSubstr("seconds per unit")));

  // The crop itself says that its kind may not roll a harvest of its own.
  engine::Problems problems;
  LoadAsset<engine::Node>("plant")->Get<objects::GrowGardenObject>()->Validate(problems);
  EXPECT_THAT(problems, ElementsAre(HasSubstr("growResurces")));
}

TEST_F(CatalogueTest, ChecksKinds) {
  // With no `minCount` given, the bounds differ, which a price may not have.
  const std::string range = R"({"resurces": [{"resurce": "items/wood", "maxCount": 3}]})";
  const std::string locked = StoneRecipe(R"("isUnlock": true)")->Name();
  // Equal bounds keep these costs clear of the range rule, so that their number is the one thing
  // to complain about.
  const std::string fiveCosts =
      fmt::format(R"({{"resurces": [{0}, {0}, {0}, {0}, {0}]}})",
                  R"({"resurce": "items/wood", "minCount": 1, "maxCount": 1})");
  // Each row must be sound in every other respect, since `ElementsAre` with one matcher fails on a
  // second complaint.
  for (const auto& [members, complaint] : BrokenRules{
           {R"("buildResurces": )" + fiveCosts, "menu has rows"},
           {R"("buildResurces": )" + range, "equal minimum and maximum"},
           {R"("upgrades": [)" + range + "]", "equal minimum and maximum"},
           {R"("isStorage": true, "resurces": )" + range, "no resurces"},
           {R"("isStock": true, "startCountOnStock": 5, "stepCountOnStock": 9)", "its step"},
           {R"("canCraft": true, "recipes": [")" + locked + R"("])", "first recipe"},
           {R"("isMining": true, "timeMiningPerSecond": 1)", "each level"},
       }) {
    EXPECT_THAT(ProblemsOf(Kind(members)), ElementsAre(HasSubstr(complaint)));
  }
  // Both complaints concern the list as a whole, which holds nothing but the pile's kind.
  EXPECT_THAT(ProblemsOf(Make<AllObjectData>(R"("datas": ["pile_kind"])")),
              ElementsAre(HasSubstr("one-shot cleaner"), HasSubstr("cleaning building")));
}

}  // namespace
}  // namespace core
