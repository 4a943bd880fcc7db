/*
 * Applies one lock flag to a room's lights and puzzle stations, at creation with the value from
 * the scene and later through the Lock and Unlock actions.
 */
#include "game/objects/factory/room.h"

#include "engine/base/fields/fields.h"
#include "engine/scene/node.h"
#include "game/puzzles/puzzle_object.h"

namespace objects {

ENGINE_REGISTER(Room);

void Room::Describe(engine::Fields<Room>& fields) {
  fields.Optional("lights", &Room::lights);
  fields.Optional("puzzleObjects", &Room::puzzleObjects);
  fields.Optional("isLock", &Room::isLock);
  fields.Action("Lock", &Room::Lock);
  fields.Action("Unlock", &Room::Unlock);
}

void Room::SetLock(bool value) {
  isLock = value;
  // Setting the same value again is harmless: each light and station is simply given its state
  // once more.
  for (const engine::Ref<engine::Node>& light : lights) light->SetActive(!isLock);
  for (const engine::Ref<puzzles::PuzzleObject>& station : puzzleObjects) {
    station->SetCanInteract(!isLock);
  }
}

}  // namespace objects
