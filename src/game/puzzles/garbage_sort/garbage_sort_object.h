#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace puzzles {

class Container;
class GarbageData;

/// The sorting board: a row of containers, among which the player pours garbage until each kind
/// fills a container of its own. Tap a container to choose it and another to pour its top run
/// over; four pieces of a kind brought together finish a container. When every kind is sorted the
/// board clears itself and calls its station back. A game lives only in memory.
class GarbageSortObject : public engine::Component {
 public:
  static void Describe(engine::Fields<GarbageSortObject>& fields);
  void Validate(engine::Problems& problems) const override;

  static constexpr float kClosingPause = 1;  ///< Seconds from the last sorted kind to the exits,
  static constexpr float kClosingExit = 2;   ///< and from them to the station's call.

  /// One move, for undoing it.
  struct PathContainer {
    engine::Ref<Container> Start;
    engine::Ref<Container> End;
    int MaxCount = 0;
  };

  /// Deals a game of `count` kinds, drawn at random and each dealt `maxCountGarbageOnContainer`
  /// times, with the spare containers empty. Gives the kinds in the order drawn. Refused, with no
  /// kinds, while the last game's closing runs: its call would end the new one.
  std::vector<engine::Ref<GarbageData>> StartSort(int count, std::function<void()> newOnFinish);
  /// Takes the last move back. False, and nothing changes, during a move or the closing, or with
  /// nothing to undo.
  bool ReturnLastMove();
  /// Clears the board: no game, no choice, no undo. A closing already under way goes on.
  void Reset();

  /// Undos in this game.
  int ReturnCount() const { return returnCount; }
  /// The game is won, and the board is playing its closing.
  bool IsClosing() const { return isClosing; }
  bool IsMovement() const { return isMovement; }
  engine::Ref<Container> CurrentContainer() const { return currentContainer; }
  const std::vector<engine::Ref<Container>>& Containers() const { return containers; }
  const std::vector<engine::Ref<GarbageData>>& Kinds() const { return garbageDatas; }
  int CountAdditionalContainers() const { return countAdditionalContainers; }
  int Capacity() const { return maxCountGarbageOnContainer; }
  const std::vector<PathContainer>& Moves() const { return pathContainers; }

  /// A tap on a container.
  void OnClickContainer(engine::Ref<Container> tapped);
  /// A container has been finished.
  void OnFinishContainer(engine::Ref<Container> container);

 private:
  engine::Routine Move(engine::Ref<Container> from, engine::Ref<Container> to, int count);
  engine::Routine Closing();
  void ClearOutlines();

  std::vector<engine::Ref<Container>> containers;
  std::vector<engine::Ref<GarbageData>> garbageDatas;
  int countAdditionalContainers = 2;
  int maxCountGarbageOnContainer = 4;

  int countActiveContainers = 0;
  int returnCount = 0;
  std::vector<PathContainer> pathContainers;  ///< The last move last.
  engine::Ref<Container> currentContainer;
  bool isMovement = false;
  bool isClosing = false;
  int game = 0;  ///< Counts resets, so that a move that outlived its game lets the next one be.
  std::function<void()> onFinish;
  bool canAnimatatedContainerSelected = false;
};

}  // namespace puzzles
