#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "game/core/save/location_object.h"

namespace world {

/// The steps by which a location's scene is made to agree with its records.
/// A record that cannot be restored is logged and skipped, and stays in the save.
class Restore {
 public:
  /// What has to be created goes under `parent`. `isFirstEnter` stores all that is restored.
  Restore(engine::Ref<engine::Node> parent, bool isFirstEnter)
      : parent(parent), isFirstEnter(isFirstEnter) {}

  /// Destroys the scene's game objects and characters that have no record, or one of another kind.
  static void RemoveUnlisted(const std::vector<core::LocationObject>& objects,
                             const std::vector<core::NPCObject>& characters);

  /// Restores a few in each frame. Those that the scene lacks are asked for, and come later.
  engine::Routine Objects(std::vector<core::LocationObject> records) const;
  void Character(const core::NPCObject& record) const;

 private:
  void Object(const core::LocationObject& record) const;
  void CreateObject(const core::LocationObject& record) const;

  template <class Thing, class Record>
  void Apply(Thing& thing, const Record& record) const;

  engine::Ref<engine::Node> parent;
  bool isFirstEnter;
};

}  // namespace world
