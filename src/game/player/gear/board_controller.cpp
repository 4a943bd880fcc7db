/*
 * Holds the board's shown state in a flag and on its node together, and uses the flag to decide
 * whether the feet are pinned to the board's two foot points.
 */
#include "game/player/gear/board_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/fields/fields.h"

namespace player {
ENGINE_REGISTER(BoardController);

void BoardController::Describe(engine::Fields<BoardController>& fields) {
  // Both points are required because AnimatorIK reads them without a test.
  fields.Required("leftFootPoint", &BoardController::leftFootPoint);
  fields.Required("rightFootPoint", &BoardController::rightFootPoint);
}

void BoardController::SetActive(bool value) {
  isActive = value;
  GetNode().SetActive(value);
}

void BoardController::AnimatorIK(engine::Animator& animator) const {
  if (!isActive) return;
  animator.PlaceFoot(engine::Foot::Left, leftFootPoint->Position(), leftFootPoint->Rotation());
  animator.PlaceFoot(engine::Foot::Right, rightFootPoint->Position(), rightFootPoint->Rotation());
}

}  // namespace player
