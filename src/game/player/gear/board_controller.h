#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace player {

/// The hoverboard under the player's feet.
class BoardController : public engine::Component {
 public:
  static void Describe(engine::Fields<BoardController>& fields);

  bool IsActive() const { return isActive; }
  /// Shows or hides it.
  void SetActive(bool value);

  /// Plants the rider's feet on it while it shows. Call it once the figure is posed.
  void AnimatorIK(engine::Animator& animator) const;

 private:
  engine::Ref<engine::Node> leftFootPoint;
  engine::Ref<engine::Node> rightFootPoint;
  bool isActive = false;
};

}  // namespace player
