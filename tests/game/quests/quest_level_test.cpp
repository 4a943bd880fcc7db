/*
 * Sets up the managers that quests need around a level, empties the quest log, and drops the
 * shared quest data afterwards.
 */
#include "tests/game/quests/quest_level_test.h"

#include "game/quests/quests_manager.h"
#include "game/world/locations/location_manager.h"

namespace tests {

QuestLevelTest::QuestLevelTest() {
  Add("atlas", R"("components": [{"$type": "LocationManager", "allLocation": ["place"],
      "startLocation": "place"}])");
  // An atlas that is already there goes at once, before the new one is instantiated, so that the
  // two never exist together.
  if (const auto atlas = world::LocationManager::Instance()) atlas->GetNode().DestroyNow();
  engine::LoadAsset<engine::Node>("atlas")->Instantiate();
  engine::LoadAsset<engine::Node>("templates/managers/game")->Instantiate();
  // The game's authored quests stay out of the tests' way.
  for (const std::string& name : Log().Names(engine::kEveryQuestState)) Log().Delete(name);
  Add("quests_manager", R"("components": [{"$type": "QuestsManager"}])");
  engine::LoadAsset<engine::Node>("quests_manager")->Instantiate();
}

QuestLevelTest::~QuestLevelTest() { quests::QuestsManager::SetQuestsData(nullptr); }

}  // namespace tests
