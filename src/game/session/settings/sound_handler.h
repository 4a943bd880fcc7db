#pragma once

#include "engine/scene/component.h"

namespace session {

/// Keeps the sound source on its node at the player's volume for sound effects.
class SoundHandler : public engine::Component {
 public:
  void Validate(engine::Problems& problems) const override;

 private:
  void OnCreate() override;
  void OnUpdateSound(float value);
};

}  // namespace session
