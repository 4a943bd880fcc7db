/*
 * Steering shared by the drone's states: a state works out a goal, moves the body with one of the
 * two approaches and turns it with Rotation. Both speeds come from the Dron that owns the state,
 * and each call covers one frame's worth of motion, so a state calls a helper once per update.
 */
#include "game/player/drone/states/dron_state.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/core/agents/agent_controller.h"
#include "game/player/drone/dron.h"

namespace player::drone {

using engine::Vector3;

namespace {

constexpr float kShortInput = 0.5f;
// Compared with a squared length, so it stands for a length of 0.00001.
constexpr float kZeroSquared = 1e-10f;

}  // namespace

engine::Ref<Dron> DronState::dronController() const { return agentController.As<Dron>(); }

engine::Node& DronState::Body() const { return agentController->GetNode(); }

Vector3 DronState::PlayerPosition() const {
  const engine::Ref<engine::Node> parent = dronController()->Parent();
  return parent ? parent->Position() : Body().Position();
}

bool DronState::IsPlayerStill() const { return dronController()->ParentIsStop(); }

float DronState::Bob() {
  // The fraction runs from 0 to 1 every two seconds: at 0.5 s it is 0.25 and the bob 0.25, at 1 s
  // it is 0.5 and the bob 0.5, at 1.5 s it is 0.75 and the bob 0.25 again.
  const double half = 0.5 * engine::GameTime();
  const auto fraction = static_cast<float>(half - std::floor(half));
  return 0.5f - std::abs(fraction - 0.5f);
}

void DronState::SmoothApproach(Vector3 point) const {
  const Vector3 position = Body().Position();
  const float share = dronController()->SpeedMovement() * engine::DeltaTime();
  // A long frame can make the share exceed 1, which would carry the drone past the point, so it
  // lands on it instead.
  Body().SetPosition(share >= 1 ? point : position + (point - position) * share);
}

void DronState::SteadyApproach(Vector3 point) const {
  const float step = dronController()->SpeedMovement() * engine::DeltaTime();
  Body().SetPosition(engine::MoveTowards(Body().Position(), point, step));
}

void DronState::Rotation(Vector3 input, ShortTurn zero, ShortTurn shortInput, float factor) const {
  // Tested before the length, because a zero input is also shorter than kShortInput and would get
  // the wrong turn.
  const bool isZero = glm::dot(input, input) < kZeroSquared;
  const ShortTurn turn = isZero                             ? zero
                         : glm::length(input) < kShortInput ? shortInput
                                                            : ShortTurn::ToInput;
  if (turn == ShortTurn::None) return;
  Vector3 direction = input;
  if (turn == ShortTurn::ToPlayer) {
    const engine::Ref<engine::Node> parent = dronController()->Parent();
    if (!parent) return;
    direction = parent->Forward();
  }
  direction = engine::Normalized(direction);
  // A zero direction gives nothing to look along, so the drone keeps its facing.
  if (direction == Vector3{}) return;
  const float t = dronController()->SpeedRotation() * factor * engine::DeltaTime();
  Body().SetRotation(engine::Slerp(Body().Rotation(), engine::LookRotation(direction), t));
}

}  // namespace player::drone
