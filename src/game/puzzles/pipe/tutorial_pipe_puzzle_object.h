#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "game/puzzles/puzzle_object.h"
#include "game/quests/data/quest_data.h"

namespace puzzles {

class EndPipe;
class PipeVisual;
class StartPipe;

/// The board that teaches pipes: laid out by hand, with its pieces to be turned in a set order, the
/// first twice and each other once. Each piece fills with water as its turns are done, the end
/// last, and a second later it is solved. There is no search and no budget: the board is drawn so
/// that those turns join it up.
///
/// Only whether it is solved is saved. Left unsolved, or reset, it is as it was authored again.
class TutorialPipePuzzleObject : public PuzzleObject {
 public:
  static void Describe(engine::Fields<TutorialPipePuzzleObject>& fields);
  void Validate(engine::Problems& problems) const override;

  bool IsCanInteract() const override { return !isFinished && PuzzleObject::IsCanInteract(); }
  /// Takes the player in, lights the board up and opens the lesson.
  void OnInteractive(objects::Person person) override;
  void Exit() override;

  /// The tap gate of each piece: only the piece whose turn it is, and only while it has turns left.
  bool IsCanRotate(PipeVisual& pipeVisual);
  /// A piece has finished turning.
  void OnRotatePipe();

  void Finish() override;
  /// Unsolved, and as authored again.
  void ResetPuzzle() override;

  using PuzzleObject::Spawn;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;

  /// The index of the piece to turn now; the number of pieces once all are done.
  int CurrentRotate() const { return currentRotate; }
  bool IsWaitFinish() const { return isWaitFinish; }

 protected:
  void OnCreate() override;
  engine::Routine IEStart() override;
  void OnUpdateInvenory(core::Slot& /*slot*/) override {}

 private:
  engine::Routine IERotatePipe();
  engine::Routine IEFinish(double wait);
  /// Ready for the first turn, with every piece as authored and dry.
  void SetUp();

  engine::Ref<StartPipe> startPipe;
  std::vector<engine::Ref<PipeVisual>> pipes;  ///< In the order in which they are turned.
  engine::Ref<EndPipe> endPipe;
  engine::Ref<engine::Node> fx;  ///< Shown while the player is at it.
  std::vector<quests::TutorialQuestUIStage> tutorialQuestUIStages;

  std::vector<float> authoredRotations;  ///< Each piece's turn as the board was laid, in degrees.
  std::vector<bool> rotatedPipes;
  int currentRotate = 0;
  bool firstRotate = false;
  bool firstRotateCheck = false;
  bool isWaitFinish = false;
  bool isRotate = false;
};

}  // namespace puzzles
