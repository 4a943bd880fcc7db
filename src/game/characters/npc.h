#pragma once

#include "game/core/catalogue/npc_data.h"
#include "game/core/save/location_object.h"
#include "game/objects/interactive_object.h"

namespace characters {

/// A character in a location. Not built yet: there are none.
class NPC : public objects::InteractiveObject {
 public:
  using InteractiveObject::Spawn;
  /// Restores a saved character.
  virtual void Spawn(const core::NPCObject& record) = 0;
  /// Its record. The content compiler also asks for it, before any hook has run.
  virtual core::NPCObject GetNPCObject() const = 0;

  /// Not built yet: who the character is, and the key name by which quests and scripts know it.
  engine::Ref<core::NPCData> Data() const { return {}; }
  std::string ConversantName() const { return {}; }

  bool MoveToPlayer() const { return false; }
  bool SitOnPlayer() const { return false; }
  virtual void MoveTo(int locationID, engine::Vector3 position, engine::Vector3 rotation) = 0;
};

}  // namespace characters
