/*
 * Loads the real Willow Hollow scene with the game's managers and checks the quests that
 * NatureQuests::Calculate() makes for a new player. The constructor sets up the managers, an empty
 * dialogue database and the scene, in that order, then waits until the level is loaded. Quests()
 * reads the results back from the quest log. The test then looks up the objects they name in the
 * scene, to see that the quests point at the right ones.
 */
#include <algorithm>
#include <array>

#include "engine/assets/loading.h"
#include "engine/dialogue/dialogue.h"
#include "game/core/catalogue/all_object_data.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/items/item_manager.h"
#include "game/objects/interactive_game_object.h"
#include "game/player/drone/nature_quests.h"
#include "game/quests/data/quest_data.h"
#include "game/world/locations/level_manager.h"
#include "tests/game/player/player_test.h"

namespace player {
namespace {

using engine::QuestState;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

/// Willow Hollow as a new player first finds it.
class HollowNatureTest : public tests::PlayerTest {
 protected:
  HollowNatureTest() {
    for (const std::string manager : {"content", "game"}) {
      engine::LoadAsset<engine::Node>("templates/managers/" + manager)->Instantiate();
    }
    engine::GetSystem<engine::Assets>().AddJson(
        "quests_manager",
        R"({"components": [{"$type": "QuestsManager", "dontDestroyOnLoad": true}]})");
    engine::LoadAsset<engine::Node>("quests_manager")->Instantiate();
    // Without the story, so that only the drone's quests are in the log.
    engine::GetDialogue().SetDatabase(engine::GetSystem<engine::Assets>().Add(
        "dialogue/none", std::make_unique<engine::DialogueDatabase>()));
    engine::LoadScene("WillowHollow");
    // EXPECT_TRUE, because ASSERT_TRUE returns from its function and cannot be used in a
    // constructor. A level that fails to load therefore does not stop the setup here.
    EXPECT_TRUE(StepUntil(&world::LevelManager::IsLoad, 60));
    StepSeconds(2);
    log.TakeErrors();  // The new guest has no look yet.
  }

  static std::vector<core::QuestDataJSON> Quests() {
    engine::QuestLog& log = engine::GetQuestLog();
    std::vector<std::string> names = log.Names(QuestState::Active);
    // The names are numbers held as text. Sorted as text, "10" would come before "9" and the order
    // of the quests would be lost. std::stoi throws on a name that does not start with a number.
    std::ranges::sort(names, {}, [](const std::string& name) { return std::stoi(name); });
    std::vector<core::QuestDataJSON> records;
    for (const std::string& name : names) {
      records.push_back(quests::QuestData::Parse(log.Field(name, "Data JSON").AsString()));
    }
    return records;
  }
};

TEST_F(HollowNatureTest, TheDroneSendsANewPlayerToClearTheYardAndSeeToTheCleaners) {
  NatureQuests::Calculate();
  const std::vector<core::QuestDataJSON> quests = Quests();
  ASSERT_THAT(quests, SizeIs(4));

  EXPECT_EQ(quests[0].QuestType, core::QuestType::Destruction);
  ASSERT_THAT(quests[0].DestructionsGlobalID, SizeIs(4));
  for (const std::string& id : quests[0].DestructionsGlobalID) {
    const engine::Ref<objects::InteractiveObject> pile = objects::InteractiveObject::Find(id);
    ASSERT_TRUE(pile) << id;
    EXPECT_THAT(pile->GetNode().Name(), StartsWith("YardRubbish"));
  }

  // The yard's air cleaner site and the grove's soil cleaner site wait for their goods, and the
  // water cleaner is missing.
  const core::AllObjectData& kinds = *core::ItemManager::GetAllObjectData();
  // In the order of the quests: the air site belongs to quests[1] and the soil site to quests[2].
  const std::array sites = {kinds.AirClearBuild(), kinds.GroundClearBuild()};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(quests[i + 1].QuestType, core::QuestType::Foundation);
    ASSERT_THAT(quests[i + 1].BuildsGlobalID, SizeIs(1));
    const auto site = objects::InteractiveObject::Find(quests[i + 1].BuildsGlobalID[0])
                          .As<objects::InteractiveGameObject>();
    ASSERT_TRUE(site);
    EXPECT_EQ(site->Data(), sites[i]);
  }
  EXPECT_EQ(quests[3].QuestType, core::QuestType::Build);
  // No object stands for the missing cleaner, so this quest names a kind by its ID() and not an
  // object by its global ID.
  EXPECT_THAT(quests[3].BuildsID, ElementsAre(kinds.WaterClearBuild()->ID()));
}

}  // namespace
}  // namespace player
