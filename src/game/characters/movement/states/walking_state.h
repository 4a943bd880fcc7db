#pragma once

#include <functional>

#include "engine/base/values/math.h"
#include "game/characters/movement/states/npc_state.h"

namespace objects {
class Doorway;
class InsideRoom;
}  // namespace objects

namespace characters {

/// What the three walking states share. A routing step chooses where the agent heads next and
/// what happens on arrival there; a character never walks through a door, but walks up to one
/// side and is placed at the other. A room without a door to pair it is neither entered nor left:
/// the character stands where it is.
class WalkingState : public NPCState {
 public:
  using NPCState::NPCState;

 protected:
  /// Within this of the destination, a character has arrived there.
  static constexpr float kArrival = 1;

  /// Heads for `point`, and keeps `finish` for the arrival. Without an agent the character is put
  /// at once where `PlacementPoint` says.
  void CalculatePath(engine::Vector3 point, std::function<void()> finish);
  /// Heads nowhere: the character halts where it stands, and nothing waits for an arrival.
  void StandStill();
  /// Where a character without an agent goes when it is routed.
  virtual engine::Vector3 PlacementPoint() const = 0;

  /// Where it heads; where it stands, without an agent.
  engine::Vector3 Destination() const;
  /// A stopped agent is let go and a moving one stopped, as `hold` says; and "Forward" follows.
  void Hold(bool hold) const;
  /// Runs the arrival's callback if `destination` lies within `kArrival` of `position`.
  void CheckArrival(engine::Vector3 destination, engine::Vector3 position);
  bool IsInDialogue() const;

  /// Puts the character at `to` and `offset` from its arrival point, and moves it into `room`,
  /// which is none for the outdoors.
  void Transfer(objects::Doorway& to, engine::Vector3 offset,
                engine::Ref<objects::InsideRoom> room) const;

  std::function<void()> finishMove;  ///< Run on arrival at the current destination.
};

/// The two states that go after something that moves, and route again every second: following
/// the player, and walking to a spot that the player carries. The rooms that count are the
/// player's, since the player carries the target.
class FollowingState : public WalkingState {
 public:
  using WalkingState::WalkingState;

 protected:
  static constexpr float kRoutePause = 1;  ///< Seconds.

  void UpdatePath();
  /// Routes when a second has passed since the last time.
  void RouteInTime();

  /// Whether there is something to go after now.
  virtual bool HasTarget() const = 0;
  virtual engine::Vector3 TargetPoint() const = 0;
  /// After each routing.
  virtual void OnRouted() {}

  engine::Vector3 PlacementPoint() const override { return TargetPoint(); }

  float timeUpdate = 0;  ///< Seconds since the last routing; kept from one order to the next.

 private:
  /// Through its door, to a spot past its spawn point that leaves the way back clear for the
  /// player who has just come through.
  void LeaveRoom(engine::Ref<objects::InsideRoom> room);
  void EnterRoom(engine::Ref<objects::InsideRoom> room);
};

}  // namespace characters
