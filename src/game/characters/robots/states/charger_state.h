#pragma once

#include "game/characters/robots/states/guard_state.h"

namespace characters::robots {

/// Walks to its charger and charges there, facing the charger's forward, for the time it was
/// given; then back to duty. A chase may interrupt the walk, which starts afresh after it, but
/// while it charges the gauge stays empty.
class ChargerState : public GuardState {
 public:
  using GuardState::GuardState;

  void Enter(const core::Transition& transition) override;
  void Update() override;
  void Exit() override;

  float TimeCharge() const { return timeCharge; }

 private:
  static constexpr float kArrival = 0.1f;

  engine::Ref<engine::Node> currentPoint;
  float timeCharge = 0;  ///< Seconds of charging left.
};

}  // namespace characters::robots
