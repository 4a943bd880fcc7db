/*
 * Takes a character to a fixed point, one leg at a time. `UpdatePath` compares the character's
 * room with the one around the point, and sets the next leg together with a callback for its end.
 * `CheckArrival` runs that callback from `Update`; it either passes a door and routes again, or
 * finishes the walk.
 */
#include "game/characters/movement/states/move_to_state.h"

#include "game/characters/movement/npc_controller.h"
#include "game/characters/npc.h"
#include "game/objects/rooms/inside_room.h"
#include "game/objects/rooms/inside_zone.h"

namespace characters {

using engine::Ref;
using objects::InsideRoom;

void MoveToState::Enter(const core::Transition& transition) {
  const auto* order = transition.As<MoveToTransition>();
  moveToTransition.reset();
  if (order) moveToTransition.emplace(*order);
  UpdatePath();
}

// Without an agent `CalculatePath` puts the character here on every leg, so this is the final
// point and not the next door.
engine::Vector3 MoveToState::PlacementPoint() const {
  return moveToTransition ? moveToTransition->Point() : Body().Position();
}

void MoveToState::UpdatePath() {
  insideZone = nullptr;
  insideRoom = nullptr;
  const Ref<NPC> owner = Owner();
  if (!moveToTransition || !owner) return StandStill();

  const engine::Vector3 point = moveToTransition->Point();
  insideZone = objects::InsideZone::IsInsideOnZone(point);
  const Ref<InsideRoom> room = owner->InRoom() ? owner->GetInsideRoom() : nullptr;
  const Ref<InsideRoom> zoneRoom = insideZone ? insideZone->GetInsideRoom() : nullptr;
  insideRoom = room;

  // From one room to a point in another there are three legs: to the own room's exit, to the other
  // room's door, and to the point. The own room is therefore looked at before the point's.
  if (room && room == zoneRoom) return CalculatePath(point, [this] { FinishMovement(); });
  if (room) {
    const Ref<objects::InteractiveDoor> door = room->GetDoor();
    if (!door) return StandStill();
    return CalculatePath(room->PointExit()->Position(), [this, door] {
      // `Transfer` has to come before the routing, which reads the room that it records for the
      // owner.
      Transfer(*door, {}, nullptr);
      UpdatePath();
    });
  }
  if (zoneRoom) {
    const Ref<objects::InteractiveDoor> door = zoneRoom->GetDoor();
    if (!door) return StandStill();
    return CalculatePath(door->PointMove(), [this, zoneRoom] {
      Transfer(*zoneRoom, {}, zoneRoom);
      UpdatePath();
    });
  }
  CalculatePath(point, [this] { FinishMovement(); });
}

void MoveToState::FinishMovement() {
  // The order is copied first: going idle may be followed by anything.
  const MoveToTransition order = *moveToTransition;
  Body().SetRotation(engine::Euler(order.Rotation()));
  Controller().MoveState();
  // Runs after `MoveState`, so that going idle does not undo an order which the callback gives.
  if (order.OnFinish()) order.OnFinish()();
}

void MoveToState::Update() {
  const engine::Vector3 destination = Destination();
  const engine::Vector3 position = Body().Position();
  if (Agent()) Hold(IsInDialogue());
  CheckArrival(destination, position);
}

}  // namespace characters
