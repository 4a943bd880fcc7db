#pragma once

#include "engine/scene/component.h"

namespace world {

/// Starts away from where it was authored, and slides into that place and back out.
class WiresPopup : public engine::Component {
 public:
  static void Describe(engine::Fields<WiresPopup>& fields);

  void PopUp() { SlideTo(initialPosition, -1); }
  void PopDown() { SlideTo(changedPosition, 1); }

 private:
  void Start() override;
  void SlideTo(engine::Vector3 target, float direction);
  engine::Routine Slide(engine::Vector3 target, engine::Vector3 velocity);

  engine::Vector3 startOffset;  ///< In the world.
  /// In seconds. A slide never covers more than its offset in a second, so below 1 it ends in a
  /// jump.
  float popupTime = 1;
  engine::Vector3 initialPosition;
  engine::Vector3 changedPosition;
};

}  // namespace world
