#pragma once

#include "engine/base/objects/signal.h"
#include "game/objects/interactive_object.h"

namespace puzzles {
class PuzzleObject;
}

namespace objects {

class FactoryProductionObject;

/// The factory's control room. It is complete once every station of its list is solved; from then
/// on its main computer switches production on and off. An overflow that poisons a zone past its
/// maximum resets it, and its stations have to be solved again.
class FactoryMainRoom : public InteractiveObject {
 public:
  static void Describe(engine::Fields<FactoryMainRoom>& fields);

  engine::Ref<objects::FactoryProductionObject> FactoryProductionObject() const {
    return factoryProduction;
  }
  bool IsCompletely() const { return isCompletely; }

  /// Completes the room, and says so again, when every station is solved. Ignored until restored.
  void CompletelyPuzzle();
  /// Incomplete again: every station is reset, and the record saved.
  void Reset();
  /// Runs the machine, once the room is complete and the computer, if there is one, is on.
  void StartProduction();
  void StopProduction();

  engine::Signal<> OnFinish;  ///< The room has been completed, now or in the save it came from.

  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;

 protected:
  engine::Routine IEStart() override;

 private:
  engine::Ref<objects::FactoryProductionObject> factoryProduction;
  std::vector<engine::Ref<puzzles::PuzzleObject>> puzzles;
  bool isCompletely = false;
};

}  // namespace objects
