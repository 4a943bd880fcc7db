#pragma once

#include "engine/scene/component.h"

namespace player {
class PlayerInventory;
class PlayerManager;
}  // namespace player

namespace quests {

/// Lets conversations test and change the player's inventory. Not built yet: all of it.
class PlayerDialogueInventoryHandler : public engine::Component {
 public:
  void Init(engine::Ref<player::PlayerManager>, engine::Ref<player::PlayerInventory>) {}
};

}  // namespace quests
