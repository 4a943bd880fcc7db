/*
 * Sets up a small location out of JSON assets, so that the tests go through the game's own
 * managers and scene loading. The constructor registers the object kinds and their prefabs and
 * then puts fresh managers in place. `Load` builds the scene around the nodes a test gives and
 * waits for it, and `Enter` goes on until the level is loaded.
 */
#include "tests/game/world/level_test.h"

#include "game/core/items/item_manager.h"
#include "game/world/locations/location_data.h"

namespace tests {
namespace {

constexpr std::string_view kGrid = R"({"name": "Grid", "components": [
    {"$type": "LevelGrid", "width": 128, "height": 128, "cellPrefab": {"$ref": "Cell"},
     "defultMat": "materials/grid/plain", "blueMat": "materials/grid/free",
     "redMat": "materials/grid/taken"}],
    "children": [{"name": "Cell", "components": [{"$type": "MeshRenderer"}]}]})";

// Returns the members without the braces around them, because `Add` and `Drum` each put on their
// own.
std::string Thing(std::string_view name, std::string_view kind, std::string_view globalID, int x) {
  return fmt::format(R"("name": "{}", "position": [{}, 0, 0], "components": [
      {{"$type": "InteractiveGameObject", "data": "objects/{}", "objectKey": "TRASH",
        "globalID": "{}"}},
      {{"$type": "BuildCollider", "size": [0.9, 1, 0.9]}},
      {{"$type": "BoxCollider", "isTrigger": true}}])",
                     name, x, kind, globalID);
}

}  // namespace

LevelTest::LevelTest() {
  Add("place", R"("$type": "LocationData", "locationID": 70, "sceneName": "Place")");
  Add("drum", Thing("Drum", "drum", "", 0));
  Add("crate", Thing("Crate", "crate", "", 0));
  Add("crate_site", Thing("Site", "crate", "", 0));
  Add("objects/drum", R"("$type": "ObjectData", "id": 700, "nameBuild": "",
      "assetReferencePrefab": "drum", "useDurability": true, "durability": 3,
      "tools": ["items/axe"], "pollutionGround": -40, "upgrades": [{}, {}],
      "resurces": {"resurces": [{"resurce": "items/wood"}]})");
  Add("objects/crate", R"("$type": "ObjectData", "id": 701, "nameBuild": "",
      "isStorage": true, "maxCountSlotsInInventory": 2,
      "assetReferencePrefab": "crate", "assetReferencePrefabFoundation": "crate_site")");
  Add("kinds", R"("$type": "AllObjectData", "datas": ["objects/drum", "objects/crate"])");
  Add("managers", R"("components": [{"$type": "BundlesManager", "dontDestroyOnLoad": true},
      {"$type": "ItemManager", "items": "catalogues/items", "recipes": "catalogues/recipes",
       "objectsData": "kinds"}])");
  // The item manager that is already there goes at once, so that the new one, which knows the
  // kinds above, does not meet it.
  core::ItemManager::Instance()->GetNode().DestroyNow();
  engine::LoadAsset<engine::Node>("managers")->Instantiate();
}

std::string LevelTest::Drum(std::string_view globalID, int x) {
  return "{" + Thing("Drum", "drum", globalID, x) + "}";
}

core::LocationObject LevelTest::Record(std::string globalID, int kind, float x) {
  core::LocationObject record;
  record.GlobalID = std::move(globalID);
  record.ObjectID = kind;
  record.Position.x = x;
  return record;
}

void LevelTest::Load(std::string_view children) {
  SpawnPlayer();
  // Changing the scene would take the player along with the old one, so whatever stands at the
  // root by now is kept.
  for (const auto& node : world.Root().Children()) node->KeepAcrossScenes();
  // The floor is 1 thick with its centre at -0.5, so its top is at height 0. The comma is added
  // only when there are children, which keeps the list valid JSON.
  Add("scenes/Place", fmt::format(R"("children": [
      {{"layer": 8, "position": [0, -0.5, 0],
        "components": [{{"$type": "BoxCollider", "size": [200, 1, 200]}}]}},
      {{"components": [{{"$type": "LevelManager", "locationData": "place",
                         "levelGrid": {{"$ref": "Grid"}}}}],
        "children": [{}{}{}]}}])",
                                  kGrid, children.empty() ? "" : ",", children));
  engine::LoadScene("Place");
  // The scene is loaded over several frames, so its name has to be waited for.
  ASSERT_TRUE(StepUntil([&] { return world.SceneName() == "Place"; }));
}

void LevelTest::Enter(std::string_view children) {
  Load(children);
  ASSERT_TRUE(StepUntil(&world::LevelManager::IsLoad));
  StepSeconds(1.1);
}

engine::Ref<world::LocationData> LevelTest::Place() {
  return engine::LoadAsset<world::LocationData>("place");
}

// The ids come in the order of the saved records.
std::vector<std::string> LevelTest::SavedIDs() {
  std::vector<std::string> ids;
  for (const auto& record : Locations().ViewObjects(kPlace)) ids.push_back(record.GlobalID);
  return ids;
}

}  // namespace tests
