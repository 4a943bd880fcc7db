#pragma once

#include "game/objects/interactive_game_object.h"

namespace objects {

class FactoryMainRoom;

/// The control room's console. Once the room is complete, using it switches production on, and
/// using it again switches it off. It then ignores the player for a second.
class FactoryMainComputerObject : public InteractiveGameObject {
 public:
  static void Describe(engine::Fields<FactoryMainComputerObject>& fields);

  bool IsStart() const { return isStart; }  ///< Switched on.

  /// Only while its room is complete.
  bool IsCanInteract() const override;
  void OnInteractive(Person person) override;

  using InteractiveGameObject::Spawn;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;

 protected:
  void OnCreate() override;
  engine::Routine IEStart() override;
  void OnUpdateInvenory(core::Slot& /*slot*/) override {}

 private:
  engine::Routine LockOut();

  static constexpr double kLockOutSeconds = 1;

  engine::Ref<FactoryMainRoom> factoryMain;  ///< The scene's first, found at start.
  bool isStart = false;
  bool canInteractComuterState = true;  ///< False for a second after each use.
};

}  // namespace objects
