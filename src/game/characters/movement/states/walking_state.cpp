#include "game/characters/movement/states/walking_state.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/values/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/queries.h"
#include "game/characters/movement/npc_controller.h"
#include "game/characters/npc.h"
#include "game/objects/rooms/inside_room.h"
#include "game/objects/rooms/interactive_door.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"
#include "game/world/locations/level_manager.h"

namespace characters {
namespace {

using engine::Ref;
using engine::Vector3;
using objects::InsideRoom;

constexpr float kSpread = 1;  ///< Of those who come through a door after the player.
/// How far from the player, who has come through just before, a follower arrives at the least.
constexpr float kClearance = 1.5f;
/// How much nearer than a follower the doorway stays, as seen from where the player arrives.
constexpr float kDoorwayLead = 0.5f;

/// The spot where `follower` arrives through `to`, as an offset from its spawn point. He steps in
/// past that point, away from the doorway, so far that the player standing there finds the
/// doorway nearer than him and can go straight back through it; about that spot he spreads out,
/// so that two do not stand in one place, and slides aside rather than land on the player's toes.
/// Where the room is too small for that, he stops at its wall.
Vector3 ArrivalOffset(const objects::Doorway& to, const Ref<NPC>& follower) {
  const Ref<engine::Node> spawn = to.PointSpawn();
  if (!spawn) return {};
  const Vector3 arrival = spawn->Position();
  const Vector3 fromDoorway = engine::Flat(arrival - to.GetNode().Position());
  Vector3 inward = engine::Normalized(fromDoorway);
  if (inward == Vector3()) inward = engine::Normalized(engine::Flat(spawn->Forward()));
  const Vector3 aside(inward.z, 0, -inward.x);

  // The edges that the player compares: the doorway's from where they arrive, and the follower's.
  const float doorwayEdge = std::max(0.0f, glm::length(fromDoorway) - to.RandiusInteractive());
  const float reach = follower ? follower->RandiusInteractive() : 0;
  const float depth = doorwayEdge + reach + kDoorwayLead;
  const float further = engine::RandomRange(0.0f, kSpread);
  const float sideways = engine::RandomRange(-kSpread, kSpread);
  Vector3 offset = inward * (depth + further) + aside * sideways;

  if (const Ref<player::PlayerController> player = player::PlayerManager::GetPlayerController()) {
    const Vector3 fromFeet = offset - engine::Flat(player->GetNode().Position() - arrival);
    const float along = glm::dot(fromFeet, inward);
    const float across = glm::dot(fromFeet, aside);
    if (glm::length(fromFeet) < kClearance) {
      // Sideways, to the side it already leans to: never back towards the doorway.
      const float needed = std::sqrt(std::max(0.0f, kClearance * kClearance - along * along));
      offset += aside * ((across < 0 ? -needed : needed) - across);
    }
  }

  // Not through a wall, where the room is small.
  const std::optional<Vector3> reached = engine::NavStraightReach(arrival, arrival + offset);
  return reached ? *reached - arrival : offset;
}

}  // namespace

// Walking

void WalkingState::CalculatePath(Vector3 point, std::function<void()> finish) {
  finishMove = std::move(finish);
  if (const Ref<engine::NavAgent> agent = Agent()) {
    agent->SetDestination(point);
  } else {
    Body().SetPosition(PlacementPoint());
  }
}

void WalkingState::StandStill() {
  finishMove = nullptr;
  if (const Ref<engine::NavAgent> agent = Agent()) agent->SetDestination(Body().Position());
}

Vector3 WalkingState::Destination() const {
  const Ref<engine::NavAgent> agent = Agent();
  return agent ? agent->Destination() : Body().Position();
}

void WalkingState::Hold(bool hold) const {
  SetAgentStopped(hold);
  SetForward();
}

void WalkingState::CheckArrival(Vector3 destination, Vector3 position) {
  if (!finishMove || glm::distance(destination, position) > kArrival) return;
  // The callback may route again, and so replace itself.
  const std::function<void()> finish = finishMove;
  finish();
}

bool WalkingState::IsInDialogue() const {
  const Ref<NPC> owner = Owner();
  return owner && owner->IsDialogue();
}

void WalkingState::Transfer(objects::Doorway& to, Vector3 offset, Ref<InsideRoom> room) const {
  const Ref<engine::NavAgent> agent = Agent();
  // Whatever it is that steers the character is switched off while it is put there.
  to.MoveNPC(agent ? Ref<engine::Component>(agent) : Ref<engine::Component>(&Controller()), offset);
  if (const Ref<NPC> owner = Owner()) owner->SetInRoom(room);
}

// Following

void FollowingState::RouteInTime() {
  timeUpdate += engine::DeltaTime();
  if (timeUpdate < kRoutePause) return;
  UpdatePath();
  timeUpdate = 0;
}

void FollowingState::UpdatePath() {
  const Ref<NPC> owner = Owner();
  if (!world::LevelManager::IsLoad() || !owner || !HasTarget()) return;

  const Ref<InsideRoom> room = owner->GetInsideRoom();
  const Ref<InsideRoom> playerRoom = InsideRoom::GetPlayerRoom();
  if (room && !room->PlayerInRoom()) {
    if (room->GetDoor()) {
      CalculatePath(room->PointExit()->Position(), [this, room] { LeaveRoom(room); });
    } else {
      StandStill();
    }
  } else if (!room && playerRoom) {
    if (const Ref<objects::InteractiveDoor> door = playerRoom->GetDoor()) {
      CalculatePath(door->PointMove(), [this, playerRoom] { EnterRoom(playerRoom); });
    } else {
      StandStill();
    }
  } else {
    // In the player's room, or outdoors with the player.
    CalculatePath(TargetPoint(), nullptr);
  }
  OnRouted();
}

void FollowingState::LeaveRoom(Ref<InsideRoom> room) {
  if (room) {
    if (const Ref<objects::InteractiveDoor> door = room->GetDoor()) {
      Transfer(*door, ArrivalOffset(*door, Owner()), nullptr);
    }
  }
  UpdatePath();
}

void FollowingState::EnterRoom(Ref<InsideRoom> room) {
  if (room) Transfer(*room, ArrivalOffset(*room, Owner()), room);
  UpdatePath();
}

}  // namespace characters
