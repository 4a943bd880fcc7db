/*
 * Tours the interactive objects at a steady speed, picking another whenever the drone comes within
 * kArrival of its goal. A pick sorts the objects afresh by distance from the drone's present
 * position and takes the one at rank currentIndex. The tour gives way to MoveState when the player
 * moves, time runs out or there is no object.
 */
#include "game/player/drone/states/idle_move_objects_state.h"

#include <algorithm>
#include <vector>

#include "engine/base/values/random.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/core/agents/agent_controller.h"
#include "game/objects/interactive_object.h"
#include "game/player/drone/dron.h"
#include "game/player/drone/states/move_state.h"

namespace player::drone {

using engine::Ref;
using engine::Vector3;
using objects::InteractiveObject;

namespace {

constexpr float kJitter = 0.5f;
constexpr float kHeight = 1.5f;  ///< Above the point of use, before the bob.
constexpr float kArrival = 1;    ///< How near the goal counts as there.

}  // namespace

// Keeps currentIndex, so the first pick uses the rank after the last one taken.
void IdleMoveObjectsState::Enter(const core::Transition&) {
  timerExit = engine::RandomRange(5.0f, 15.0f);
  UpdateCurrentObject();
}

void IdleMoveObjectsState::UpdateOffset() {
  randomOffset = {engine::RandomRange(-kJitter, kJitter), engine::RandomRange(-kJitter, kJitter),
                  0};
  timerOffset = 0;
}

void IdleMoveObjectsState::UpdateCurrentObject() {
  const Vector3 position = Body().Position();
  InteractiveObject::List objects = InteractiveObject::All();
  // Ranks shift as the drone moves: on reaching the nearest object, that one is rank 0 again, and
  // rank 1 is its closest neighbour.
  std::ranges::stable_sort(objects, {}, [position](const Ref<InteractiveObject>& object) {
    return glm::distance(object->GetNode().Position(), position);
  });
  if (currentIndex < std::ssize(objects)) {
    interactiveObject = objects[currentIndex];
    ++currentIndex;
  } else {
    // Only the count restarts here and the object stays the same. With three objects the picks are
    // ranks 0, 1 and 2, then a call that resets, then rank 0.
    currentIndex = 0;
  }
}

void IdleMoveObjectsState::Update() {
  const float deltaTime = engine::DeltaTime();
  timerExit -= deltaTime;
  timerPoint += deltaTime;
  // Comes before any use of interactiveObject, which is none if no pick has found an object.
  if (!IsPlayerStill() || timerExit <= 0 || !interactiveObject) {
    agentController->ChangeState<MoveState>();
    return;
  }
  if (timerPoint >= updatePointTime) {
    timerPoint = 0;
    dronController()->UpdatePoint();
  }
  timerOffset += deltaTime;
  if (timerOffset >= updateOffsetPointTime) UpdateOffset();
  randomOffsetY = {0, Bob() + kHeight, 0};

  const Vector3 goal = interactiveObject->PointMove() + randomOffset + randomOffsetY;
  const Vector3 before = Body().Position();
  SteadyApproach(goal);
  Rotation(goal - before, ShortTurn::None, ShortTurn::ToInput);
  // Measured after the move and to the hover goal, which lies 1.5 to 2 above the point of use
  // before jitter.
  if (glm::distance(goal, Body().Position()) <= kArrival) UpdateCurrentObject();
}

}  // namespace player::drone
