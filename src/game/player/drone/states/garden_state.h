#pragma once

#include <optional>

#include "game/player/drone/states/dron_state.h"

namespace player::drone {

/// Where the drone hovers while the garden screen is open.
class GardenTransition : public core::Transition {
 public:
  explicit GardenTransition(engine::Vector3 point) : point(point) {}

  /// In the world.
  engine::Vector3 Point() const { return point; }
  void SetPoint(engine::Vector3 value) { point = value; }

 private:
  engine::Vector3 point;
};

/// While the garden screen is open: hovers at the point that it was last given, bobbing.
class GardenState : public DronState {
 public:
  using DronState::DronState;

  void Enter(const core::Transition& transition) override;
  void Update() override;

 private:
  engine::Vector3 randomOffsetY;
  std::optional<GardenTransition> gardenTransition;  ///< None keeps the drone where it is.
};

}  // namespace player::drone
