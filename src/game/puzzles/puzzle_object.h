#pragma once

#include "engine/base/objects/signal.h"
#include "game/objects/interactive_inventory_object.h"

namespace engine {
class Node;
}

namespace puzzles {

/// The base of every puzzle station in a location. Using it takes the player in: the camera goes
/// onto the station, the HUD and the controls go off, and the player walks up to it. Each kind
/// brings its own puzzle, and calls `Finish` when it is solved and `Exit` when the player leaves.
///
/// Rooms lock it, timers and rooms reset it, and quests ask whether it is solved, all through here.
class PuzzleObject : public objects::InteractiveInventoryObject {
 public:
  static void Describe(engine::Fields<PuzzleObject>& fields);
  void Validate(engine::Problems& problems) const override;

  /// The player is at the station.
  bool IsUse() const { return isUse; }
  /// Solved, and saved so.
  bool IsFinished() const { return isFinished; }
  /// Whether a quest that asks for it counts it as done. A kind may count more than a solve.
  virtual bool IsSolvedForQuests() const { return isFinished; }

  /// Free, and not locked. A solved station stays usable, unless its kind says otherwise.
  bool IsCanInteract() const override { return !isUse && isCanInteract; }
  engine::Ref<engine::Sprite> InteractiveSprite() const override { return actionSprite; }
  void SetCanInteract(bool value) override;

  /// Takes the player in. Anyone else is ignored.
  void OnInteractive(objects::Person person) override;

  using InteractiveInventoryObject::Spawn;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;

  /// Unsolved again, and saved so. Kinds clear or regenerate their board as well.
  virtual void ResetPuzzle();
  /// Solved: saved, and the quests hear of it. Called when the player is not there, it resets.
  virtual void Finish();
  /// Gives the player the camera and the controls back. Does nothing unless in use.
  virtual void Exit();

  engine::Signal<> OnStart;   ///< The player has begun to use it.
  engine::Signal<> OnFinish;  ///< Solved, now or in the save that it was restored from.

 protected:
  PuzzleObject() = default;

  /// Fills the fields that every station's record shares.
  void FillPuzzleRecord(core::LocationObject& record) const;

  engine::Ref<engine::Node> cameraPoint;
  float cameraFov = 60;
  engine::Ref<engine::Node> playerMovePoint;
  engine::Ref<engine::Sprite> actionSprite;

  bool isCanInteract = true;
  bool isUse = false;
  bool isFinished = false;
  engine::Ref<player::PlayerController> playerController;  ///< Who used it last.
};

}  // namespace puzzles
