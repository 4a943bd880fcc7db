/*
 * Builds the fixture for tests of an order board: a board with predictable characters, two order
 * generators, and a clock that the test moves by hand. The constructor stops the clock and adds
 * the generators, Open then enters a place whose board refers to them by name, and Pass moves the
 * time on, before or after a game clock exists. The names of the characters and the device clock
 * are shared by the whole process, so the destructor puts them back.
 */
#include "tests/game/objects/board_level_test.h"
#include "engine/base/fields/fields.h"
#include "game/core/time/time_tick.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"

namespace tests {

// Open names this type in its JSON, which works only for a registered type.
ENGINE_REGISTER(OrderBoard);

void OrderBoard::Describe(engine::Fields<OrderBoard>& fields) {
  // The board adds no fields of its own, but needs those of its base, such as "datas" and
  // "upgrades", to be filled from JSON.
  fields.Base<objects::RandomQuestObject>();
}

std::string OrderBoard::ChooseConversant() const {
  // The check for an empty list also prevents a remainder by zero. With two names, the calls
  // return the first, the second, then the first again.
  return characters.empty() ? "" : characters[next++ % characters.size()];
}

OrderBoardTest::OrderBoardTest() {
  // The clock stands still, and moves only as the test says.
  Pass(0);
  OrderBoard::characters = {"Vera"};
  Add("orders/small", R"("$type": "RandomQuestData", "level": 0, "relation": 3,
      "craftObjects": [{"Level": 0, "Data": "objects/workbench"}],
      "priceResources": {"min": 20, "max": 46})");
  Add("orders/large", R"("$type": "RandomQuestData", "level": 1, "relation": 5,
      "craftObjects": [{"Level": 0, "Data": "objects/workbench"}, {"Level": 0, "Data": "objects/kiln"}],
      "priceResources": {"min": 40, "max": 90})");
}

OrderBoardTest::~OrderBoardTest() {
  OrderBoard::characters.clear();
  engine::SetDeviceClock(std::nullopt);
}

void OrderBoardTest::Open(std::string_view unlockQuest) {
  // The text is a format string, so each brace of the JSON is doubled, and the two single pairs
  // take the board's ID and the quest that locks it.
  Enter(fmt::format(R"({{"name": "Board", "components": [{{"$type": "OrderBoard",
      "objectKey": "STATIC_SCENE", "globalID": "{}", "unlockQuest": "{}",
      "datas": ["orders/small", "orders/large"], "rewardGold": "items/gold",
      "randomQuestLevel": [
        {{"level": 0, "countQuestsCurrentLevel": 2, "countQuestsRandomLevel": 2}},
        {{"level": 1, "countQuestsCurrentLevel": 2, "countQuestsLastLevel": 1,
          "countQuestsRandomLevel": 4}}],
      "upgrades": [{{"resurces": [{{"resurce": "items/plank", "minCount": 3, "maxCount": 3}}]}}],
      "visual": [{{"$ref": "Board/Papers"}}]}}],
      "children": [{{"name": "Papers"}}]}})",
                    kBoardID, unlockQuest));
  // The board posts a second after the level has loaded.
  StepSeconds(1.2);
}

engine::Ref<OrderBoard> OrderBoardTest::Board() const {
  return objects::InteractiveObject::Find(kBoardID).As<OrderBoard>();
}

void OrderBoardTest::Pass(double hours) {
  if (const engine::Ref<core::TimeTick> clock = core::TimeTick::Instance()) {
    // The game's clock holds its own time once it exists, so it is moved directly and its time of
    // day is kept. Without one, the device clock is pinned instead.
    clock->SetTime(core::TimeTick::GetTimeGame(),
                   core::TimeTick::Now() + engine::TimeSpan::FromHours(hours));
    return;
  }
  engine::SetDeviceClock(core::TimeTick::Now() + engine::TimeSpan::FromHours(hours));
}

std::vector<int> OrderBoardTest::Levels(const std::vector<core::QuestDataJSON>& offers) {
  std::vector<int> levels;
  for (const core::QuestDataJSON& offer : offers) levels.push_back(offer.Level);
  return levels;
}

std::vector<const core::QuestDataJSON*> OrderBoardTest::Orders() {
  std::vector<const core::QuestDataJSON*> orders;
  for (const auto& quest : quests::QuestsManager::AllActiveQuests()) {
    if (quest->QuestData().QuestGroup == core::QuestGroup::OrderNPC) {
      // The pointers lead into the quests themselves, so they hold only as long as those quests
      // do. Fetch the list again after an order ends.
      orders.push_back(&quest->QuestData());
    }
  }
  return orders;
}

}  // namespace tests
