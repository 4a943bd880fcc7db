#pragma once

#include "game/objects/rooms/interactive_door.h"

namespace objects {

/// A building's interior. Using it takes the player out to the `InteractiveDoor` of its kind.
class InsideRoom : public Doorway {
 public:
  static void Describe(engine::Fields<InsideRoom>& fields);

  /// The oldest room of that kind, if there is any.
  static engine::Ref<InsideRoom> GetRoom(engine::Ref<core::ObjectData> kind) {
    return FirstOfKind(AllInsideRooms, kind);
  }
  /// Empty while the player is outdoors.
  static engine::Ref<InsideRoom> GetPlayerRoom();
  static bool IsPlayerRoom() { return static_cast<bool>(GetPlayerRoom()); }

  engine::Ref<InteractiveDoor> Door() const { return InteractiveDoor::GetDoor(data); }
  engine::Ref<InteractiveDoor> GetDoor() const { return Door(); }
  engine::Ref<engine::Node> PointExit() const { return pointSpawn; }

  /// It is not saved: after a restart, the room's `InsideZone` finds the player.
  bool PlayerInRoom() const { return playerInRoom; }
  void SetPlayerInRoom(bool value);

  engine::Vector3 PointMove() const override;
  void OnInteractive(Person person) override;
  void MovePlayer(engine::Ref<engine::CapsuleMover> controller) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdateComponents() override;

  static inline std::vector<engine::Ref<InsideRoom>> AllInsideRooms;

  engine::Ref<engine::Node> door;  ///< As seen from inside. It is outlined in the room's stead.
  bool playerInRoom = false;
};

}  // namespace objects
