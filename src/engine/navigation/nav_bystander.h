#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Someone who gets about by other means than an agent, such as the player under their own
/// steering, and whom the agents keep clear of as they do of each other. It steers nothing and
/// nobody pushes it: it only lets the agents know where it stands and how fast it goes. The node's
/// pivot is the feet.
class NavBystander : public Component {
 public:
  static void Describe(Fields<NavBystander>& fields);

  /// How much room it takes among the agents, in units.
  float Radius() const { return radius; }
  void SetRadius(float value) { radius = value; }
  /// Units a second along the ground, over the last frame; a jump counts as standing still.
  Vector3 Velocity() const { return velocity; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  float radius = 0.3f;  ///< Units.

  Vector3 last;  ///< Where it stood at the end of the frame before.
  Vector3 velocity;
};

}  // namespace engine
