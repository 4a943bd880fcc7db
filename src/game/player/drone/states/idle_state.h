#pragma once

#include "game/player/drone/states/dron_state.h"

namespace player::drone {

/// During a conversation: at the hover point, bobbing, until the conversation ends.
class IdleState : public DronState {
 public:
  using DronState::DronState;

  void Update() override;

 private:
  engine::Vector3 randomOffset;  ///< Stays zero.
  engine::Vector3 randomOffsetY;
};

}  // namespace player::drone
