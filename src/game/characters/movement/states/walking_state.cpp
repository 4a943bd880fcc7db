#include "game/characters/movement/states/walking_state.h"

#include "engine/base/values/random.h"
#include "engine/navigation/nav_agent.h"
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

/// A spot about a door's spawn point, so that two who come through do not stand in one place.
Vector3 RandomOffset() {
  const float x = engine::RandomRange(-kSpread, kSpread);
  const float z = engine::RandomRange(-kSpread, kSpread);
  return {x, 0, z};
}

/// That spot from `to`'s spawn point, moved out of the player's way if it would put the follower
/// on the player's toes, where it would stand in the way of the door.
Vector3 ClearOfThePlayer(const objects::Doorway& to, Vector3 offset) {
  const Ref<player::PlayerController> player = player::PlayerManager::GetPlayerController();
  const Ref<engine::Node> spawn = to.PointSpawn();
  if (!player || !spawn) return offset;
  const Vector3 feet = player->GetNode().Position();
  const Vector3 away = engine::Flat(spawn->Position() + offset - feet);
  const float gap = glm::length(away);
  if (gap >= kClearance) return offset;
  // Straight on top of the player, it arrives behind them.
  const Vector3 direction = gap > 0 ? away / gap : -engine::Flat(player->GetNode().Forward());
  return engine::Flat(feet - spawn->Position()) + engine::Normalized(direction) * kClearance;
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
      Transfer(*door, ClearOfThePlayer(*door, RandomOffset()), nullptr);
    }
  }
  UpdatePath();
}

void FollowingState::EnterRoom(Ref<InsideRoom> room) {
  if (room) Transfer(*room, ClearOfThePlayer(*room, RandomOffset()), room);
  UpdatePath();
}

}  // namespace characters
