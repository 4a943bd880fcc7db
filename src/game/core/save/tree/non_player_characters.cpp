/*
 * Finds saved characters by GlobalID to replace or add them, and by LocationID to list those of
 * one location.
 */
#include "game/core/save/tree/non_player_characters.h"

namespace core::save {

void NonPlayerCharacters::UpdateObject(NPCObject npcObject) {
  const auto found = std::ranges::find(*this, npcObject.GlobalID, &NPCObject::GlobalID);
  if (found == end()) {
    Add(std::move(npcObject));
  } else {
    // Set takes an index, so the iterator is turned into its distance from the start. Both
    // branches go through the base class, which records the change.
    Set(static_cast<int>(found - begin()), std::move(npcObject));
  }
}

std::vector<NPCObject> NonPlayerCharacters::GetNPCObjects(int locationID) const {
  std::vector<NPCObject> characters;
  for (const NPCObject& character : *this) {
    if (character.LocationID == locationID) characters.push_back(character);
  }
  return characters;
}

}  // namespace core::save
