#pragma once

#include "game/player/states/player_state.h"

namespace objects {
class InteractiveGameObject;
}

namespace player {

struct InventoryInteractTransition : core::Transition {
  explicit InventoryInteractTransition(engine::Ref<objects::InteractiveGameObject> object)
      : interactiveObject(object) {}

  engine::Ref<objects::InteractiveGameObject> interactiveObject;
};

/// Keeps an object's loot panel open, until the player walks off or there is nothing left to loot.
class InventoryInteractState : public PlayerState {
 public:
  using PlayerState::PlayerState;

  void Enter(const core::Transition& transition) override;
  void Update() override;
  void Exit() override;

 private:
  void Movement();
  bool HasLoot() const;

  engine::Ref<objects::InteractiveGameObject> interactiveObject;
  engine::Vector3 startPosition;  ///< Of the player, when the panel opened.
};

}  // namespace player
