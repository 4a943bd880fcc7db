#pragma once

#include <string>
#include <vector>

#include "game/objects/orders/random_quest_object.h"
#include "tests/game/quests/quest_level_test.h"

namespace tests {

/// An order board whose orders come from the characters that the test names, in turn.
class OrderBoard : public objects::RandomQuestObject {
 public:
  static void Describe(engine::Fields<OrderBoard>& fields);

  static inline std::vector<std::string> characters;

 protected:
  std::string ChooseConversant() const override;

 private:
  mutable std::size_t next = 0;
};

/// The place with an order board "STATIC_SCENE_5" of two levels, whose generators ask for what the
/// workbench makes, and at the second level for what the kiln makes too. A level-0 order of the
/// board runs out after 3 hours, and once accepted after 18. The clock stands still but for `Pass`.
class OrderBoardTest : public QuestLevelTest {
 protected:
  static constexpr const char* kBoardID = "STATIC_SCENE_5";

  OrderBoardTest();
  ~OrderBoardTest() override;

  /// Enters the place, and waits for the board's first offers. `unlockQuest` locks it.
  void Open(std::string_view unlockQuest = "");
  engine::Ref<OrderBoard> Board() const;
  /// Moves the game's clock on.
  static void Pass(double hours);
  static std::vector<int> Levels(const std::vector<core::QuestDataJSON>& offers);
  /// The running orders of the quest manager.
  static std::vector<const core::QuestDataJSON*> Orders();
};

}  // namespace tests
