#pragma once

#include "game/objects/interactive_object.h"

namespace objects {

/// A room that the player can go into. Not built yet: it only knows whether they have.
class InsideRoom : public InteractiveObject {
 public:
  bool PlayerInRoom() const { return playerInRoom; }
  void SetPlayerInRoom(bool value) { playerInRoom = value; }

 private:
  bool playerInRoom = false;
};

}  // namespace objects
