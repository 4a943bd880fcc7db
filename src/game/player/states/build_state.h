#pragma once

#include "game/player/states/hammer_state.h"

namespace objects {
class FoundationObject;
}

namespace player {

struct BuildStateTransition : core::Transition {
  explicit BuildStateTransition(engine::Ref<objects::FoundationObject> site) : foundation(site) {}

  engine::Ref<objects::FoundationObject> foundation;
};

/// Raises the building on a construction site that has its resources. Once begun, it goes on even
/// when the energy is used up.
class BuildState : public HammerState {
 public:
  using HammerState::HammerState;

  void Enter(const core::Transition& transition) override;

 private:
  float Progress() const override;
  void AddSecond() override;
  void BuildEnd(bool success);

  engine::Ref<objects::FoundationObject> foundation;
};

}  // namespace player
