#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace puzzles {
class PuzzleObject;
}

namespace objects {

/// Makes its puzzle stations one timed set: the first that the player begins starts the count-down,
/// and when it runs out before all of them are solved, every one of them is left and reset, solved
/// or not. It saves nothing.
class FactoryPuzzleTimer : public engine::Component {
 public:
  static void Describe(engine::Fields<FactoryPuzzleTimer>& fields);

  bool IsStarted() const { return isStarted; }
  float Timer() const { return timer; }  ///< Seconds left.

  /// Starts the count-down, unless it runs.
  void StartPuzzle();
  /// Stops it once every station is solved.
  void EndPuzzle();
  /// Stops it, and leaves and resets every station.
  void ResetPuzzle();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;
  void ShowTime(float seconds);

  float time = 300;  ///< The length of the count-down, in seconds.
  engine::Ref<engine::Label> timeText;
  std::vector<engine::Ref<puzzles::PuzzleObject>> puzzles;

  bool isStarted = false;
  float timer = 0;
};

}  // namespace objects
