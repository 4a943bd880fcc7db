#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/rig.h"

namespace engine {

/// Plays one clip on the joints below its node: a mill's sails, a lid, a pump.
class ClipPlayer : public Animated {
 public:
  static void Describe(Fields<ClipPlayer>& fields);

  void Play();  ///< From the start, unless it is playing already.
  void Stop();  ///< Leaves the joints where they are.

 protected:
  void OnEnable() override;

 private:
  void Animate() override;

  Ref<Clip> clip;
  float speed = 1;
  bool playsOnEnable = true;

  Rig rig;
  double passes = 0;
};

}  // namespace engine
