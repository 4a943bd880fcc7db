#pragma once

#include "engine/scene/routine.h"
#include "game/player/states/player_state.h"

namespace core {
class Slot;
}

namespace objects {
class InteractiveGameObject;
}

namespace player {

struct ObjectExtractionTransition : core::Transition {
  ObjectExtractionTransition(engine::Ref<objects::InteractiveGameObject> object,
                             engine::Ref<core::Slot> toolSlot)
      : interactiveObject(object), slot(toolSlot) {}

  engine::Ref<objects::InteractiveGameObject> interactiveObject;
  engine::Ref<core::Slot> slot;  ///< The equipment's, with the tool.
};

/// Works an object with a tool: takes it in hand, and then strikes once a second for as long as the
/// action button is held. Each strike costs energy. The object hands over its resources by itself.
class ObjectExtractionState : public PlayerState {
 public:
  using PlayerState::PlayerState;

  void Enter(const core::Transition& transition) override;
  void Update() override;
  void Exit() override;

 private:
  void OnTakedAnimation();
  engine::Routine IEInteract();
  void Strike();
  bool CanStrikeAgain() const;
  float StrikeCost() const;

  engine::Ref<objects::InteractiveGameObject> interactiveObject;
  bool isStartDestraction = false;  ///< The tool has been taken in hand.
  engine::RoutineHandle interactRoutine;
};

}  // namespace player
