/*
 * Compiles a small location again and again, with different nodes put into its scene, and checks
 * the rules that tie these nodes together: unique ids and names, a terrain for each zone, and
 * enough rubbish to clean a zone up. CompileWith supplies the records, strings and Lua helpers
 * that the nodes in the cases refer to. One scene that keeps all the rules closes the test and
 * must compile without problems.
 */
#include "tests/tools/content/compiler_test.h"

namespace content {
namespace {

using testing::HasSubstr;

class RecordsBakeTest : public tests::CompilerTest {
 protected:
  // The nodes are Lua source, spliced in as the last children of "Here". They can therefore call
  // the local functions thing, zone, rubbish and tree and use lasting, all defined above the
  // return. Each call writes the whole set of files anew.
  CompileResult CompileWith(const std::string& nodes) {
    Write({
        {"kind.lua", R"(return ObjectData { id = 5, nameBuild = "" })"},
        {"rubbish.lua", R"(return ObjectData { id = 6, nameBuild = "",
                                               pollutionGround = -9, pollutionAir = -5 })"},
        {"zones.lua", R"(
           local function zone(key, water)
             return ZoneData { nameKey = key, maxGroundPollution = 10, maxAirPollution = 10,
                               maxWaterPollution = water }
           end
           return assets { yard = zone "Yard", wet = zone("Yard", 5), a = zone "A", b = zone "B" })"},
        {"strings/languages.lua",
         R"(return LanguageList { languages = { { code = "en", name = "English" } } })"},
        {"strings/Zones/all.lua", R"(local name = { en = "-" }
                                     return { Yard = name, A = name, B = name })"},
        {"land.lua", "return TerrainData {}"},
        {"here.lua", R"(return LocationData { locationID = 1, sceneName = "Here" })"},
        {"there.lua", R"(return LocationData { locationID = 2, sceneName = "There" })"},
        {"scenes/Here.lua", R"(
           local function thing(kind, id)
             return node "Thing" { kind { data = "kind", objectKey = "TRASH", globalID = id } }
           end
           local lasting = thing(InteractiveAnyObject, "TRASH_0")
           local function zone(data)
             return node "Zone" { BoxCollider { size = { 8, 8, 8 } },
               Zone { zoneData = "zones/" .. data, terrain = ref "Look", dirtCollider = ref "Look",
                      clearObjects = ref "Look", dirtObjects = ref "Look" } }
           end
           local function rubbish(x)
             return node "Rubbish" { position = { x, 0, 0 }, BoxCollider {},
               InteractiveGameObject { data = "rubbish", objectKey = "TRASH", globalID = "TRASH_" .. x } }
           end
           local function tree(dead)
             return node "Tree" { InteractiveTree { data = "kind", objectKey = "GROW", globalID = "GROW_0",
               stages = { { model = ref ".", canDurability = true, deadData = dead } } } }
           end
           return node "Here" { LevelManager { locationData = "here" },
             node "Look" { Terrain { data = "land" }, GrassCollider {} }, )" +
                                nodes + " }"},
    });
    return Compile();
  }
};

TEST_F(RecordsBakeTest, NamesWhatWouldGoWrongInTheGame) {
  // The first case leaves out lasting and is told of an object that can never be removed; the
  // others include it to keep that complaint away. In the pollution case the zone's box reaches
  // from -4 to 4, so rubbish(1) counts and rubbish(9) does not: one piece takes 9 of 10 off the
  // ground and 5 of 10 off the air. The last box spans -0.5 to 0.5 on both ground axes and so
  // straddles a corner where four cells meet.
  const std::pair<const char*, const char*> cases[] = {
      {R"(thing(InteractiveGameObject, "TRASH_1"))", "can never be removed"},
      {R"(lasting, lasting)", "repeats the globalID TRASH_0"},
      {R"(lasting, thing(InteractiveGameObject, "GROW_1"))", "needs a globalID"},
      {R"(lasting, MoveToScene { nextLocation = "there" })", "has no transition"},
      {R"(lasting, zone "a", zone "a")", "repeats the nameKey A"},
      {R"(lasting, zone "a", zone "b")", "a terrain of its own"},
      {R"(lasting, zone "wet")", "must have no water"},
      {R"(lasting, zone "yard", rubbish(1), rubbish(9))", "90% off its ground and 50% off its air"},
      {R"(lasting, tree "kind")", "have to stand full pollution"},
      {R"(lasting, BuildCollider { size = { 1, 2, 1 } })", "claims four cells"},
  };
  for (const auto& [nodes, problem] : cases) {
    // Contains lets a case raise further problems besides the one that it is about.
    EXPECT_THAT(CompileWith(nodes).problems, testing::Contains(HasSubstr(problem))) << nodes;
  }
  // Both pieces lie inside the zone here: together they take 18 off the ground and 10 off the air,
  // which just reaches the maximum of 10. Calling tree without an argument leaves deadData out.
  EXPECT_THAT(CompileWith(R"(lasting, zone "yard", rubbish(1), rubbish(2), tree())").problems,
              testing::IsEmpty());
}

}  // namespace
}  // namespace content
