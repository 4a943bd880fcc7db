#pragma once

#include "engine/scene/component.h"

namespace objects {

/// Makes its node shudder under a blow. The node rests unturned and at a scale of 1.
class HitShake : public engine::Component {
 public:
  static void Describe(engine::Fields<HitShake>& fields);

  void Shake();

 private:
  engine::Routine Shudder();

  float tilt = 3;        ///< Degrees to either side at first,
  float squash = 0.06f;  ///< and the share of its height that it loses.
};

}  // namespace objects
