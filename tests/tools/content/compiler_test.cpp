/*
 * Compiles small content trees from Lua and checks what comes out: assets the engine can load,
 * which jobs run again, equal bytes from equal sources, and the messages for mistakes. The types,
 * the bake and the generator registered here give the compiler something of each sort to work on.
 * Most tests start from the kitchen tree, write further files over it and compile again, so they
 * rely on that tree being free of problems and warnings.
 */
#include "tests/tools/content/compiler_test.h"

#include "engine/assets/asset_reference.h"
#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/assets/remote_content.h"
#include "engine/base/fields/fields.h"
#include "tools/content/steps.h"

namespace tests {
namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct TestFuel : Asset {
  static void Describe(Fields<TestFuel>& fields) {
    fields.Required("heat", &TestFuel::heat);
    fields.Optional("ash", &TestFuel::ash);
    fields.Optional("title", &TestFuel::title).KeyOf("Items");
  }
  void Validate(Problems& problems) const override {
    if (heat < 0) problems.push_back("it must not cool");
  }

  int heat = 0;
  // An AssetReference may name an asset in a pack that is not shipped, even from shipped content,
  // but the asset must exist. A Ref such as TestStove's `fuel` may not reach into such a pack.
  AssetReference ash;
  std::string title;
};
ENGINE_REGISTER(TestFuel);

struct TestStove : Component {
  static void Describe(Fields<TestStove>& fields) {
    fields.Optional("fuel", &TestStove::fuel);
    fields.Optional("door", &TestStove::door);
    fields.Optional("size", &TestStove::size);
    fields.Optional("onLit", &TestStove::onLit);
    // Makes Resize callable by name from authored signals, as in call("Stove", "Resize", 9). A
    // name that is not registered, such as Explode, is reported as a problem.
    fields.Action("Resize", &TestStove::Resize);
  }
  void Validate(Problems& problems) const override {
    if (size == 0) problems.push_back("it has no room");
  }
  void Resize(int value) { size = value; }

  Ref<TestFuel> fuel;
  Ref<Node> door;
  int size = 1;
  Signal<> onLit;
};
ENGINE_REGISTER(TestStove);

struct TestHeatMeter : Component {
  static void Describe(Fields<TestHeatMeter>& fields) {
    fields.Optional("total", &TestHeatMeter::total);
  }

  int total = 0;
};
ENGINE_REGISTER(TestHeatMeter);

// Adds up the heat of all stoves under the scene's root and stores it in the meter's field. Each
// of those stoves must have a fuel, since it is followed without a check.
void BakeHeat(content::SceneJob& job, Component& meter) {
  int total = 0;
  for (const auto& stove : job.Root().GetAllInChildren<TestStove>()) total += stove->fuel->heat;
  job.SetField(meter, "total", total);
}
CONTENT_SCENE_BAKE("TestHeatMeter", BakeHeat);

// Turns an authored TestLog into a TestFuel under the same name, so oak with 3 rings becomes
// "fuel/oak" with a heat of 3.
void GenerateLog(content::Job& job, const Value& recipe) {
  job.AddAsset(job.Name(), Value::Members{{"$type", "TestFuel"}, {"heat", recipe["rings"]}});
}
CONTENT_GENERATOR("TestLog", GenerateLog);

// The kitchen uses the stove template twice, once as it is and once as Range with another fuel and
// a moved door. No stove burns elm, so it shows whether unrelated jobs stay idle. The random tag
// would make two builds differ if scripts did not get a repeatable sequence.
const std::map<std::string, std::string> kKitchen = {
    {"kit/sizes.lua", "return { large = 9 }"},
    {"strings/languages.lua", R"(return LanguageList { languages = {
        { code = "en", name = "English" }, { code = "ru", name = "Русский" } } })"},
    {"strings/Items/fuel.lua", R"(return { Coal = { en = "Coal {0}", ru = "Уголь {0}" } })"},
    {"fuel.lua", R"(return assets { coal = TestFuel { heat = 5, title = "Coal" },
        oak = TestLog { rings = 3 }, elm = TestLog { rings = 2 } })"},
    {"stove.lua", R"(return node "Stove" {
        TestStove { fuel = "fuel/coal", door = ref "Door" }, node "Front" { node "Door" {} } })"},
    {"kitchen.lua", R"(return node "Kitchen" { TestHeatMeter {}, tag = tostring(math.random(1e9)),
        { use "stove", false },
        use "stove" { name = "Range", inside "Door" { position = { 1, 2, 3 } },
          TestStove { fuel = "fuel/oak", onLit = { call("Stove", "Resize", sizes.large) } } } })"},
};

TEST_F(CompilerTest, TheGameLoadsWhatWasAuthored) {
  Write(kKitchen);
  ASSERT_THAT(Compile().problems, IsEmpty());

  const World world;
  MountContent(folders.output);
  const Ref<Node> kitchen = LoadAsset<Node>("kitchen")->Instantiate();
  const Ref<TestStove> stove = kitchen->Find("Stove")->Get<TestStove>();
  const Ref<TestStove> range = kitchen->Find("Range")->Get<TestStove>();
  EXPECT_EQ(range->fuel->Name(), "fuel/oak");
  // The position set with `inside` belongs to Range alone; the other stove's door stays at the
  // origin.
  EXPECT_EQ(range->door->Position(), Vector3(1, 2, 3));
  EXPECT_EQ(stove->door->Position(), Vector3());
  EXPECT_EQ(kitchen->Get<TestHeatMeter>()->total, 5 + 3);
  // Range's signal calls Resize on the other stove with sizes.large, which is 9.
  range->onLit();
  EXPECT_EQ(stove->size, 9);
  GetSystem<Localization>().SelectLanguage("ru");
  EXPECT_EQ(Translate("Items", stove->fuel->title, 2), "Уголь 2");
}

TEST_F(CompilerTest, RunsOnlyTheJobsWhoseInputsChanged) {
  Write(kKitchen);
  Compile();
  EXPECT_EQ(Compile().jobsRun, 0);

  // The kitchen's script reads this file and so runs again, but sizes.large is unchanged, its
  // result is the same, and the bake has no new input.
  Write({{"kit/sizes.lua", "return { large = 9, small = 1 }"}});
  EXPECT_EQ(Compile().jobsRun, 1) << "the kitchen's script, but not its bake";

  // Only the oak differs. Coal and elm come out as before, so the elm's generator does not run,
  // and neither does the kitchen's script.
  Write({{"fuel.lua", R"(return assets { coal = TestFuel { heat = 5, title = "Coal" },
      oak = TestLog { rings = 4 }, elm = TestLog { rings = 2 } })"}});
  EXPECT_EQ(Compile().jobsRun, 3) << "the script, the oak, and the bake that loads the oak";

  const World world;
  MountContent(folders.output);
  EXPECT_EQ(LoadAsset<TestHeatMeter>("kitchen")->total, 5 + 4);
}

TEST_F(CompilerTest, TwoBuildsFromNothingGiveTheSameBytes) {
  Write(kKitchen);
  // Lua leaves the order of `pairs` open, and here it decides the order of the children, so the
  // bytes only match if the compiler's scripts fix that order.
  Write({{"row.lua", R"(local row = {}
      for name in pairs { a = 1, b = 1, c = 1, d = 1, e = 1 } do row[#row + 1] = node(name) end
      return node "Row" (row))"}});
  ASSERT_THAT(Compile().problems, IsEmpty());
  const std::string first = ReadFile(folders.output / "base.pack");

  // With the cache gone too, the second build has to do all its work again instead of reusing
  // results.
  remove_all(folders.cache);
  remove_all(folders.output);
  Compile();
  // Compared inside EXPECT_TRUE so that a failure does not print two whole packs.
  EXPECT_TRUE(ReadFile(folders.output / "base.pack") == first);
}

TEST_F(CompilerTest, NamesEachMistakeOnceWithItsFileAndPlace) {
  struct Case {
    std::string file, text, expected;
  };
  // Puts the faulty part two nodes deep, so that the expected messages can check the path A/B.
  const auto stoveWith = [](std::string part) {
    return "return node 'A' { node 'B' { " + part + " } }";
  };
  const Case cases[] = {
      {"stove.lua", "\nreturn node 'A' { TestStoev {} }",
       ":2: there is no type, kit or variable \"TestStoev\""},
      {"stove.lua", "return node 'A' {", "stove.lua:1:"},
      {"stove.lua", "node 'A' {}", "is a return missing?"},
      {"stove.lua", "return node 'A' { use 'stove' }", "\"stove\" includes itself"},
      {"x.lua", stoveWith("TestStove { colour = 1 }"), "node A/B: TestStove: "},
      {"x.lua", stoveWith("TestStove { size = 'big' }"), "node A/B: TestStove: size"},
      {"x.lua", stoveWith("TestStove { size = print }"),
       "B: components: TestStove: size: a function"},
      {"x.lua", stoveWith("TestStove { door = ref 'Hatch' }"), "no node \"Hatch\""},
      {"x.lua", stoveWith("TestStove { fuel = 'fuel/peat' }"), "no asset \"fuel/peat\""},
      {"x.lua", stoveWith("TestStove { fuel = 'stove' }"), "node A/B: TestStove: fuel"},
      {"x.lua", stoveWith("TestStove { onLit = { call('.', 'Explode') } }"), "Explode"},
      {"x.lua", stoveWith("TestStove { size = 0 }"), "A/B: TestStove: it has no room"},
      {"x.lua", stoveWith("inside 'Hatch' {}"), "x.lua:1: B has no node \"Hatch\""},
      {"x.lua", "return TestFuel {}", "heat"},
      {"x.lua", "return TestFuel { heat = -1 }", "it must not cool"},
      {"x.lua", "return TestFuel { heat = 1, ash = 'ash' }", "no asset \"ash\""},
      {"x.lua", "return TestFuel { heat = 1, title = 'Peat' }", "has no key \"Peat\""},
      {"fuel/oak.lua", "return TestFuel { heat = 1 }", "content/fuel.lua makes \"fuel/oak\" too"},
      {"strings/Items/x.lua", "return { Peat = { en = 'Peat' } }",
       "Peat: it has no text in \"ru\""},
      {"strings/Items/x.lua", "return { Peat = { en = '{0}', ru = '' } }", "placeholders"},
      {"strings/Items/x.lua", "return { Coal = { en = '', ru = '' } }", "Items/fuel.lua has other"},
  };
  for (const auto& [file, text, expected] : cases) {
    remove_all(folders.source);
    Write(kKitchen);
    Write({{file, text}});
    // ElementsAre with one matcher demands exactly one problem. A broken stove.lua must therefore
    // not be reported a second time through the kitchen that uses it.
    EXPECT_THAT(Compile().problems,
                ElementsAre(AllOf(testing::StartsWith("content/" + file), HasSubstr(expected))));
    // A compile with problems leaves no output folder behind.
    EXPECT_FALSE(exists(folders.output));
  }
}

TEST_F(CompilerTest, WarnsOfAStringKeyThatNeitherContentNorCodeUses) {
  // The flag says whether the key counts as unused. Text in comments does not count, and "Spare "
  // with a space is another string. The last three check that a digit separator, a quote in a
  // character literal and a quote in a raw string do not throw off the search for the real "Spare"
  // after them.
  const std::pair<std::string, bool> cases[] = {
      {R"(Translate("Items", "Spare");)", false},
      {R"(// Translate("Items", "Spare");)", true},
      {R"(/* "Spare" */ auto name = "Spare ";)", true},
      {R"(int most = 1'000; auto name = "Spare";)", false},
      {R"(char quote = '"'; auto name = "Spare";)", false},
      {R"code(auto raw = R"(")"; auto name = "Spare";)code", false},
  };
  Write(kKitchen);
  Write({{"strings/Items/spare.lua", R"(return { Spare = { en = "Spare", ru = "Запас" } })"}});
  folders.code = folder.Path() / "code";
  for (const auto& [code, isUnused] : cases) {
    // Each round overwrites the same file while the content stays as it was, so the warning has to
    // follow a change in the code alone.
    WriteFileAtomically(folders.code / "game/kitchen.cpp", code);
    const content::CompileResult result = Compile();
    EXPECT_THAT(result.problems, IsEmpty());
    const std::string warning =
        R"(content/strings/Items/spare.lua: neither content nor code uses the key "Spare" of "Items")";
    EXPECT_EQ(result.warnings, isUnused ? Problems{warning} : Problems{}) << code;
  }
}

TEST_F(CompilerTest, TemplatesThatIncludeEachOtherFail) {
  Write({{"a.lua", "return node 'A' { use 'b' }"}, {"b.lua", "return node 'B' { use 'a' }"}});
  // The loop passes through both files but is reported once.
  EXPECT_THAT(Compile().problems, ElementsAre(HasSubstr("includes itself")));
}

TEST_F(CompilerTest, ShippedContentMayOnlyNameWhatIsNotShipped) {
  Write(
      {{"_packs.lua",
        "return { { name = 'base' }, { name = 'far', isShipped = false, prefixes = { 'far/' } } }"},
       {"far/peat.lua", "return TestFuel { heat = 1 }"},
       {"x.lua", "return TestFuel { heat = 1, ash = 'far/peat' }"}});
  EXPECT_THAT(Compile().problems, IsEmpty());

  // Replaces x.lua, which is outside "far/" and thus shipped. The same asset is now named through
  // a Ref, and that is a problem.
  Write({{"x.lua", "return node 'A' { TestStove { fuel = 'far/peat' } }"}});
  EXPECT_THAT(Compile().problems, ElementsAre(HasSubstr("its pack \"far\" is not shipped")));
}

}  // namespace
}  // namespace tests
