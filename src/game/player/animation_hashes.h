#pragma once

#include "engine/animation/animator.h"

namespace player {

/// The parameters of the player's animation graph.
struct AnimationHashes {
  /// 1 is a walk and 2 a run. On the hoverboard it goes from -1 to 1.
  static constexpr int kMovementForward = engine::Animator::Hash("Forward");
  /// The lean on the hoverboard, from -1 to 1.
  static constexpr int kMovementRight = engine::Animator::Hash("Right");
  static constexpr int kMovementLeader = engine::Animator::Hash("Leader");
  static constexpr int kCrouch = engine::Animator::Hash("Crouch");
  static constexpr int kBuilding = engine::Animator::Hash("Building");
  static constexpr int kBuildingType = engine::Animator::Hash("BuildingType");
  static constexpr int kGun = engine::Animator::Hash("Gun");
  static constexpr int kPhone = engine::Animator::Hash("Phone");
  static constexpr int kInteract = engine::Animator::Hash("Interact");
  static constexpr int kInteractHeight = engine::Animator::Hash("InteractHeight");
  static constexpr int kDie = engine::Animator::Hash("Die");
  static constexpr int kDropTrash = engine::Animator::Hash("DropTrash");
  static constexpr int kSit = engine::Animator::Hash("IsSit");
  static constexpr int kIsSkate = engine::Animator::Hash("IsSkate");
};

}  // namespace player
