/*
 * Loads assets from JSON held in memory and checks what the loader promises: references may form a
 * circle, a failed load can be repeated, and creation and scene changes end in a later frame. Seed
 * and Plant are a small asset and component that refer to each other through the JSON the fixture
 * adds. Asynchronous requests are made first, then Step runs a frame and the operations are looked
 * at. The last test covers translated texts and the change of language.
 */
#include "engine/assets/assets.h"

#include "engine/assets/loading.h"
#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "tests/support/world_test.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// OnLoaded counts from the parent's generation, so the result is right only if the parent's own
// OnLoaded has already run. With "wild" at 1, "seed" must get 2; loaded in the wrong order it
// would get 1 from the parent's initial 0.
struct Seed : Asset {
  static void Describe(Fields<Seed>& fields) {
    fields.Optional("plant", &Seed::plant);
    fields.Optional("parent", &Seed::parent);
  }
  void OnLoaded() override { generation = parent ? parent->generation + 1 : 1; }

  Ref<Node> plant;
  Ref<Seed> parent;
  int generation = 0;
};
ENGINE_REGISTER(Seed);

struct Plant : Component {
  static void Describe(Fields<Plant>& fields) { fields.Optional("seed", &Plant::seed); }

  Ref<Seed> seed;
};
ENGINE_REGISTER(Plant);

struct AssetsTest : WorldTest {
  AssetsTest() {
    assets.AddJson("seed", R"({"$type": "Seed", "plant": "plant", "parent": "wild"})");
    assets.AddJson("wild", R"({"$type": "Seed"})");
    assets.AddJson("plant",
                   R"({"name": "Plant", "components": [{"$type": "Plant", "seed": "seed"}]})");
  }

  Assets& assets = GetSystem<Assets>();
};

TEST_F(AssetsTest, AssetsAndTemplatesReferToEachOtherInACircle) {
  const Ref<Seed> seed = LoadAsset<Seed>("seed");
  // Asking for a component by the template's name gives the one on the template itself, not on a
  // copy, so the pointers are equal.
  EXPECT_EQ(seed->plant->Get<Plant>(), LoadAsset<Plant>("plant"));
  EXPECT_EQ(LoadAsset<Plant>("plant")->seed, seed);
  EXPECT_EQ(seed->generation, 2) << "what it refers to is loaded first";
  EXPECT_THROW(LoadAsset<Node>("seed"), Error);
}

TEST_F(AssetsTest, AFailedLoadNamesTheAssetAndLeavesNothingBehind) {
  // The text is too deeply nested to parse. The error must name "wild", the asset at fault, though
  // "seed" was asked for.
  assets.AddJson("wild", std::string(100'000, '['));
  EXPECT_THAT([] { LoadAsset<Seed>("seed"); }, ThrowsMessage<Error>(HasSubstr("asset \"wild\"")));
  EXPECT_THROW(LoadAsset<Plant>("plant"), Error);

  // With "wild" mended, the same load has to work, which it could not if a half-made "seed" or
  // "plant" had been kept from the failed one.
  assets.AddJson("wild", R"({"$type": "Seed"})");
  EXPECT_EQ(LoadAsset<Plant>("plant")->seed->generation, 2);
}

TEST_F(AssetsTest, CreationEndsInALaterFrameAfterItsDestructions) {
  const Ref<Node> bed = Node::Create("Bed");
  const auto placed = InstantiateAsync({"plant"}, Vector3(1, 2, 3), Quaternion());
  const auto orphan = InstantiateAsync({"plant"}, bed);
  const auto unknown = InstantiateAsync({"weed"});
  EXPECT_FALSE(placed.IsDone());

  // The parent goes after the request but before the frame that would fulfil it. That creation
  // fails quietly: the only error logged is the one for the unknown "weed".
  bed->Destroy();
  Step();
  EXPECT_EQ(placed.Result()->Position(), Vector3(1, 2, 3));
  EXPECT_TRUE(orphan.IsDone() && !orphan.Succeeded());
  EXPECT_TRUE(unknown.IsDone() && !unknown.Succeeded());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("weed")));

  // Filled by the handler, which runs while Step completes the first request. A request made there
  // has to wait for the next frame.
  std::optional<Operation<Ref<Node>>> second;
  InstantiateAsync({"plant"}).WhenDone(&assets,
                                       [&](auto) { second = InstantiateAsync({"plant"}); });
  Step();
  EXPECT_FALSE(second.value().IsDone()) << "asked for within this frame";
}

TEST_F(AssetsTest, AMissingSceneLeavesTheOldOne) {
  assets.AddJson("scenes/Farm", R"({"name": "Farm", "children": [{"name": "Barn"}]})");
  LoadScene("Farm");
  Step();
  // The failure is known at once, without a frame between; the Step after it shows that no change
  // of scene was left pending.
  EXPECT_FALSE(LoadScene("Moon").ErrorText().empty());
  Step();
  EXPECT_EQ(world.SceneName(), "Farm");
  EXPECT_TRUE(world.Root().Find("Barn"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("scenes/Moon")));
}

TEST_F(AssetsTest, TextsFollowTheLanguage) {
  assets.AddJson("strings/languages", R"({"$type": "LanguageList", "languages": [
      {"code": "en", "name": "English"}, {"code": "ru", "name": "Русский"}]})");
  assets.AddJson("strings/UI", R"({"$type": "StringTable", "entries": {
      "Of": {"en": "{0} of {1} {2} {x} {", "ru": "{1}: {0}"}}})");
  // An argument is inserted as it is: the "{1}" given for {0} is not replaced in turn. Places
  // without an argument and a lone brace stay as text.
  EXPECT_EQ(Translate("UI", "Of", "{1}", 5), "{1} of 5 {2} {x} {");
  // A missing key or table gives back the key, so a text is shown in either case.
  EXPECT_EQ(Translate("UI", "Unknown"), "Unknown");
  EXPECT_EQ(Translate("Unknown", "Of"), "Of");

  auto& localization = GetSystem<Localization>();
  int changes = 0;
  localization.onLanguageChanged.Add(&assets, [&] { ++changes; });
  // English is already selected, the second "ru" changes nothing and "xx" is not in the list, so
  // one change is reported.
  for (const char* code : {"en", "ru", "ru", "xx"}) localization.SelectLanguage(code);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Translate("UI", "Of", 2, 5), "5: 2");
}

}  // namespace
}  // namespace tests
