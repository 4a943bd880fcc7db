#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace puzzles {
class PuzzleObject;
}

namespace objects {

/// A room of the factory: its lights and its puzzle stations, which are locked and unlocked
/// together. Its lights are on, and its stations usable, exactly while it is unlocked. It saves
/// nothing: what unlocked it does so again when it is restored.
class Room : public engine::Component {
 public:
  static void Describe(engine::Fields<Room>& fields);

  bool IsLock() const { return isLock; }
  void Lock() { SetLock(true); }
  void Unlock() { SetLock(false); }

 private:
  void OnCreate() override { SetLock(isLock); }
  void SetLock(bool value);

  std::vector<engine::Ref<engine::Node>> lights;
  std::vector<engine::Ref<puzzles::PuzzleObject>> puzzleObjects;
  bool isLock = false;  ///< As it starts.
};

}  // namespace objects
