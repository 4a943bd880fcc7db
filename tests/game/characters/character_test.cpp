/*
 * Lays a cast of two over the quest level by adding their data as JSON text and then replacing the
 * level's managers with ones that read it. The atlas comes first, then the quest, the people and
 * their catalogue, then the item manager that refers to them, and last the conversations. Tests
 * write a `Record` into the save and enter a scene made of `Standing` nodes.
 */
#include "tests/game/characters/character_test.h"

#include "engine/dialogue/dialogue.h"
#include "engine/scene/node.h"
#include "game/world/locations/location_manager.h"

namespace tests {
namespace {

// Gives the node's fields without the outer braces, as `Add` takes them; `Standing` puts the
// braces on for use inside a scene. The doubled braces are fmt's escape for single ones.
std::string PersonNode(std::string_view name, std::string_view data, std::string_view globalID,
                       int x = 0) {
  return fmt::format(R"("name": "{}", "position": [{}, 0, 0], "components": [
      {{"$type": "NPC", "data": "{}", "objectKey": "NPC", "globalID": "{}"}},
      {{"$type": "ConversationTrigger"}}, {{"$type": "ConversationEvents"}}])",
                     name, x, data, globalID);
}

}  // namespace

CharacterTest::CharacterTest() {
  Add("yonder", R"("$type": "LocationData", "locationID": 71, "sceneName": "Yonder")");
  Add("people_atlas", R"("components": [{"$type": "LocationManager",
      "allLocation": ["yonder", "place"], "startLocation": "place"}])");
  // The level's own manager goes at once, before its successor is made, so that the two never
  // stand side by side.
  world::LocationManager::Instance()->GetNode().DestroyNow();
  engine::LoadAsset<engine::Node>("people_atlas")->Instantiate();

  Add("quests/AnnHelp", R"("$type": "QuestData", "id": 90, "nameQuest": "Ann. Help",
      "minRelation": 10, "reward": [{"item": "items/wood", "count": 2}])");
  Add("ann", PersonNode("Ann", "people/ann", "NPC_1"));
  Add("bob", PersonNode("Bob", "people/bob", "NPC_2"));
  // Stone is in both gift categories, at 8 and at -2, while wood is in the first alone.
  Add("people/ann", R"("$type": "NPCData", "conversantName": "Ann", "prefab": "ann",
      "startLocation": "place", "quests": ["quests/AnnHelp"],
      "categoryGifts": [{"relationScore": 8, "items": ["items/wood", "items/stone"]},
                        {"relationScore": -2, "items": ["items/stone"]}])");
  Add("people/bob", R"("$type": "NPCData", "conversantName": "Bob", "prefab": "bob",
      "startLocation": "place", "canInteractRelation": false)");
  Add("people", R"("$type": "AllNPCData", "npc": ["people/ann", "people/bob"],
      "progressRelations": [{"name": "A", "minRelationScore": 0},
                            {"name": "B", "minRelationScore": 10},
                            {"name": "C", "minRelationScore": 30}])");
  Add("people_managers", R"("components": [{"$type": "BundlesManager", "dontDestroyOnLoad": true},
      {"$type": "ItemManager", "items": "catalogues/items", "recipes": "catalogues/recipes",
       "objectsData": "kinds", "npcData": "people"}])");
  core::ItemManager::Instance()->GetNode().DestroyNow();
  engine::LoadAsset<engine::Node>("people_managers")->Instantiate();

  auto database = std::make_unique<engine::DialogueDatabase>();
  database->actors = {{.name = "Player", .isPlayer = true}, {.name = "Ann"}, {.name = "Bob"}};
  // Entry 0 has no line and just leads to entry 1, so a conversation opens on "Hello" and one
  // Continue ends it.
  const std::vector<engine::DialogueEntry> hello{{.id = 0, .links = {1}},
                                                 {.id = 1, .line = "Hello"}};
  database->conversations = {
      {.title = "AnnQuests", .conversant = "Ann", .entries = hello},
      {.title = "AnnTalk", .conversant = "Ann", .entries = hello},
      // Bob has something to say until he has told it; the unconditional reply does not count.
      {.title = "BobQuests",
       .conversant = "Bob",
       .entries = {{.id = 0, .links = {1, 2}},
                   {.id = 1, .line = "Told", .condition = "variable('Told') < 1"},
                   {.id = 2, .line = "Hello"}}},
  };
  engine::GetDialogue().SetDatabase(
      engine::GetSystem<engine::Assets>().Add("dialogue/people", std::move(database)));
}

// Both times come from a single reading of the clock, so they are equal. A negative `secondsAgo`
// leaves them as a new record has them, which stands for never.
core::NPCObject CharacterTest::Record(std::string globalID, std::string name, int locationID,
                                      double secondsAgo) {
  core::NPCObject record;
  record.TypeObject = core::TypeObject::NPC;
  record.GlobalID = std::move(globalID);
  record.Name = std::move(name);
  record.LocationID = locationID;
  if (secondsAgo >= 0) record.TimeLastGiftSpawn = record.TimeLastTalkSpawn = Ago(secondsAgo);
  return record;
}

// Any name but "Ann" gives Bob.
std::string CharacterTest::Standing(std::string_view name, int x) {
  return name == "Ann" ? "{" + PersonNode("Ann", "people/ann", "NPC_1", x) + "}"
                       : "{" + PersonNode("Bob", "people/bob", "NPC_2", x) + "}";
}

}  // namespace tests
