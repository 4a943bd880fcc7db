#pragma once

#include "game/player/drone/states/dron_state.h"

namespace objects {
class InteractiveObject;
}

namespace player::drone {

/// A wander while the player stands still: visits the world's objects one after another, from
/// the nearest on, hovering a little above where a person would stand to use each.
class IdleMoveObjectsState : public DronState {
 public:
  using DronState::DronState;

  void Enter(const core::Transition&) override;
  void Update() override;

  engine::Ref<objects::InteractiveObject> Visited() const { return interactiveObject; }

 private:
  void UpdateOffset();
  /// Moves on to the object of the next rank of nearness, or starts the count again.
  void UpdateCurrentObject();

  engine::Ref<objects::InteractiveObject> interactiveObject;
  engine::Vector3 randomOffset;
  engine::Vector3 randomOffsetY;
  float updatePointTime = 10;       ///< Seconds between two hover points,
  float updateOffsetPointTime = 2;  ///< and between two jitters.
  float timerPoint = 0;
  float timerOffset = 0;
  float timerExit = 0;   ///< Seconds left of the visit.
  int currentIndex = 0;  ///< The rank of nearness of the next object to visit.
};

}  // namespace player::drone
