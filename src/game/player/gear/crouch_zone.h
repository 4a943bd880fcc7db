#pragma once

#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace player {

/// A trigger that offers the crouch button while the player is inside.
class CrouchZone : public engine::Component, public engine::TriggerListener {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace player
