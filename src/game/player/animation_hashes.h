#pragma once

#include "engine/animation/animator.h"

namespace player {

/// The parameters of the player's animation graph.
struct AnimationHashes {
  /// 1 is a walk and 2 a run. On the hoverboard it goes from -1 to 1.
  static constexpr int MovementForward = engine::Animator::Hash("Forward");
  /// The lean on the hoverboard, from -1 to 1.
  static constexpr int MovementRight = engine::Animator::Hash("Right");
  static constexpr int MovementLeader = engine::Animator::Hash("Leader");
  static constexpr int Crouch = engine::Animator::Hash("Crouch");
  static constexpr int Building = engine::Animator::Hash("Building");
  static constexpr int BuildingType = engine::Animator::Hash("BuildingType");
  static constexpr int Gun = engine::Animator::Hash("Gun");
  static constexpr int Phone = engine::Animator::Hash("Phone");
  static constexpr int Interact = engine::Animator::Hash("Interact");
  static constexpr int InteractHeight = engine::Animator::Hash("InteractHeight");
  static constexpr int Die = engine::Animator::Hash("Die");
  static constexpr int DropTrash = engine::Animator::Hash("DropTrash");
  static constexpr int Sit = engine::Animator::Hash("IsSit");
  static constexpr int IsSkate = engine::Animator::Hash("IsSkate");
};

}  // namespace player
