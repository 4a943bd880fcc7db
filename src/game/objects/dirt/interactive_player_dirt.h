#pragma once

#include "game/objects/interactive_game_object.h"

namespace objects {

/// A pile of items that the player has dropped.
/// Not built yet: it only holds them. It is not saved, cannot be used and never turns into trash.
class InteractivePlayerDirt : public InteractiveGameObject {
 public:
  using InteractiveGameObject::Spawn;
  /// Makes a new pile of the stack.
  void Spawn(core::FastItem fitem) { AddItemsSilently({std::move(fitem)}); }

  bool IsTrash() const { return false; }

 private:
  void OnUpdateInvenory(core::Slot& /*slot*/) override {}
};

}  // namespace objects
