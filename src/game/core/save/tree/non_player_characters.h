#pragma once

#include <vector>

#include "game/core/save/location_object.h"
#include "game/core/save/tree/data_collection.h"

namespace core::save {

/// The characters of all locations.
class NonPlayerCharacters : public DataCollection<NPCObject> {
 public:
  NonPlayerCharacters() : DataCollection("nonPlayerCharacters.data") {}

  /// Replaces the character with the same `GlobalID`, or else adds it.
  void UpdateObject(NPCObject npcObject);

  /// Copies of those who are in that location.
  std::vector<NPCObject> GetNPCObjects(int locationID) const;
};

}  // namespace core::save
