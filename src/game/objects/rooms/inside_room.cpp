/*
 * Keeps a list of the rooms that exist and a flag in each for whether the player is inside.
 * Arriving through `MovePlayer` sets the flag, and leaving through the door clears it.
 */
#include "game/objects/rooms/inside_room.h"

#include "engine/base/fields/fields.h"
#include "game/quests/quests_manager.h"

namespace objects {

ENGINE_REGISTER(InsideRoom);

void InsideRoom::Describe(engine::Fields<InsideRoom>& fields) {
  fields.Base<Doorway>();
  fields.Required("door", &InsideRoom::door);
}

void InsideRoom::OnCreate() {
  // Added at the end, so lookups that take the first match find the oldest room.
  AllInsideRooms.push_back(this);
  Doorway::OnCreate();
}

void InsideRoom::OnDestroy() {
  std::erase(AllInsideRooms, engine::Ref<InsideRoom>(this));
  Doorway::OnDestroy();
}

void InsideRoom::OnUpdateComponents() {
  AddOutline(*door);
  Doorway::OnUpdateComponents();
}

engine::Ref<InsideRoom> InsideRoom::GetPlayerRoom() {
  for (const engine::Ref<InsideRoom>& room : AllInsideRooms) {
    if (room->playerInRoom) return room;
  }
  return {};
}

void InsideRoom::SetPlayerInRoom(bool value) {
  playerInRoom = value;
  quests::QuestsManager::UpdateQuests();
}

engine::Vector3 InsideRoom::PointMove() const {
  return Doorway::PointMove() + pointSpawn->LocalPosition();
}

void InsideRoom::OnInteractive(Person person) {
  // The flag stays set if there is no door to lead to, since the player has not left.
  if (LeadTo(Door(), person)) SetPlayerInRoom(false);
}

void InsideRoom::MovePlayer(engine::Ref<engine::CapsuleMover> controller) {
  Doorway::MovePlayer(controller);
  // The base has already updated the quests, but with the old flag; this updates them again with
  // the new one.
  SetPlayerInRoom(true);
}

}  // namespace objects
