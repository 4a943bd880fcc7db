/*
 * Checks that the player's own monologue holds back while a puzzle is open and starts once it is
 * left. The fixture swaps in a tiny dialogue database, then the test enters the station, asks for
 * the monologue over the board and exits.
 */
#include "engine/assets/assets.h"
#include "engine/dialogue/dialogue.h"
#include "game/player/player_manager.h"
#include "tests/game/puzzles/test_station.h"
#include "tests/game/world/level_test.h"

namespace player {
namespace {

class Monologue : public tests::LevelTest {
 protected:
  Monologue() {
    engine::LoadAsset<engine::Node>("templates/managers/dialogue")->Instantiate();
    auto database = std::make_unique<engine::DialogueDatabase>();
    database->actors = {{.name = "Player", .isPlayer = true}};
    // Entry 0 has no line and links to entry 1, which speaks.
    database->conversations = {{.title = "PlayerQuests",
                                .conversant = "Player",
                                .entries = {{.id = 0, .links = {1}}, {.id = 1, .line = "Think"}}}};
    // The asset system takes ownership of the database.
    dialogue.SetDatabase(
        engine::GetSystem<engine::Assets>().Add("dialogue/small", std::move(database)));
  }

  bool Thinks() const {
    return dialogue.Conversation().IsActive() &&
           dialogue.Conversation().Conversation()->title == "PlayerQuests";
  }

  engine::Dialogue& dialogue = engine::GetDialogue();
};

TEST_F(Monologue, ThePlayersWordsWaitUntilThePlayerHasLeftThePuzzle) {
  Enter(puzzles::kTestStation);
  const auto station = objects::InteractiveObject::AllOf<puzzles::PuzzleObject>().at(0);
  station->OnInteractive(PlayerManager::GetPlayerController());
  PlayerManager::Instance()->ShowPlayerMonologue();
  // A whole second passes, so a monologue that was merely slow to start would show.
  StepSeconds(1);
  EXPECT_FALSE(dialogue.Conversation().IsActive()) << "said over the board";

  station->Exit();
  EXPECT_TRUE(StepUntil([&] { return Thinks(); }));
}

}  // namespace
}  // namespace player
