#pragma once

#include "game/player/states/hammer_state.h"

namespace objects {
class CraftObject;
}

namespace player {

struct CraftStateTransition : core::Transition {
  explicit CraftStateTransition(engine::Ref<objects::CraftObject> station) : craftObject(station) {}

  engine::Ref<objects::CraftObject> craftObject;  ///< With an order that is made by hand.
};

/// Makes one batch of a station's order by hand, and then picks it up.
class CraftState : public HammerState {
 public:
  using HammerState::HammerState;

  void Enter(const core::Transition& transition) override;
  void Update() override;
  void Exit() override;

 private:
  float Progress() const override;
  void AddSecond() override;
  void CarftEnd(bool success);

  engine::Ref<objects::CraftObject> craftObject;
};

}  // namespace player
