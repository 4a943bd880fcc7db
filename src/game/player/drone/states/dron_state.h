#pragma once

#include "engine/base/values/math.h"
#include "game/core/agents/abstract_state.h"

namespace engine {
class Node;
}

namespace player {
class Dron;
}

namespace player::drone {

/// What the drone's states share. They set only where the drone is and which way it faces; each
/// takes the hover point, the target and the speeds from the drone.
class DronState : public core::AbstractState {
 public:
  using AbstractState::AbstractState;

  /// The drone's states take no input of their own.
  void Input(engine::Ref<core::AbstractInput>) override {}
  void Enter(const core::Transition&) override {}
  void Exit() override {}

 protected:
  /// How a state turns for a short or zero direction.
  enum class ShortTurn { None, ToInput, ToPlayer };

  /// The agent as a drone, or none.
  engine::Ref<Dron> dronController() const;
  engine::Node& Body() const;
  /// The player's position.
  engine::Vector3 PlayerPosition() const;
  /// Whether the player's stick is at rest.
  bool IsPlayerStill() const;

  /// The bob, which climbs from 0 to 0.5 in one second and falls back in the next.
  static float Bob();

  /// Covers the fraction `SpeedMovement` × frame time of the way to `point`.
  void SmoothApproach(engine::Vector3 point) const;
  /// Flies towards `point` at `SpeedMovement` units a second.
  void SteadyApproach(engine::Vector3 point) const;

  /// Turns the drone towards `input` by `SpeedRotation` × `factor` × frame time. A zero `input`
  /// turns it by `zero`, and one shorter than 0.5 by `shortInput`.
  void Rotation(engine::Vector3 input, ShortTurn zero, ShortTurn shortInput,
                float factor = 1) const;
};

}  // namespace player::drone
