#pragma once

#include "engine/dialogue/dialogue.h"
#include "engine/dialogue/quest_log.h"
#include "tests/game/world/level_test.h"

namespace tests {

/// A level with its atlas, the game's managers and a quest manager, and a quest log that holds
/// only what the test writes into it.
class QuestLevelTest : public LevelTest {
 protected:
  QuestLevelTest();
  ~QuestLevelTest() override;

  static engine::QuestLog& Log() { return engine::GetQuestLog(); }
};

}  // namespace tests
