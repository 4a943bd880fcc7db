#pragma once

#include "engine/scene/component.h"

namespace world {

/// Clears a one-off effect away by destroying its node.
class ParticleDestory : public engine::Component {
 public:
  static void Describe(engine::Fields<ParticleDestory>& fields);

 private:
  void OnCreate() override { GetNode().DestroyAfter(timeDestroy); }

  float timeDestroy = 5;  ///< Seconds after its creation.
};

}  // namespace world
